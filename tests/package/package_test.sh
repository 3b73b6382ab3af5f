#!/usr/bin/env bash
# The Debian package of a build folder: built with CPack, checked by lintian (any error
# or warning fails), installed into this machine with apt-get, run (--version, then a
# second on the offscreen platform), removed, and checked to leave nothing behind.
# Needs root; skipped (status 77) otherwise.
# Usage: tests/package/package_test.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)

if [[ $(id -u) -ne 0 ]]; then
    echo "package test skipped: installing a package needs root"
    exit 77
fi
if dpkg-query -W -f='${Status}' pebrix 2>/dev/null | grep -q "install ok installed"; then
    echo "package test skipped: a pebrix package is already installed on this machine"
    exit 77
fi

# One package test at a time on this machine.
exec 9>/var/lock/pebrix-package-test.lock
flock 9

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$build"
SECONDS=0
cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
debs=("$work"/out/pebrix_*.deb)
[[ -f "${debs[0]}" ]] || { echo "no package built"; cat "$work/cpack.log"; exit 1; }
deb=${debs[0]}
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes, built in ${SECONDS}s"
dpkg-deb -f "$deb" Depends Recommends Section Installed-Size

# Lintian's word on the package: errors and warnings fail, the rest is shown.
command -v lintian >/dev/null || { echo "lintian is missing: run scripts/setup-deps"; exit 1; }
echo "lintian:"
lintian --fail-on error,warning --display-info "$deb" || { echo "lintian found errors or warnings"; exit 1; }

apt_get=(apt-get -o DPkg::Lock::Timeout=600 -y -q)
export DEBIAN_FRONTEND=noninteractive
cd "$work/out"
"${apt_get[@]}" install --no-install-recommends "./$(basename "$deb")" >"$work/install.log" 2>&1 ||
    { cat "$work/install.log"; exit 1; }
remove() { "${apt_get[@]}" remove --purge pebrix >"$work/remove.log" 2>&1; }

status=0
# The game lies in /usr/games, as Debian keeps its games, and nowhere else.
[[ -x /usr/games/pebrix && ! -L /usr/games/pebrix ]] || { echo "missing: /usr/games/pebrix"; status=1; }
[[ ! -e /usr/bin/pebrix ]] || { echo "a second program: /usr/bin/pebrix"; status=1; }
version=$(/usr/games/pebrix --version | head -n 1) || status=1
[[ "$version" == Pebrix\ * ]] || { echo "pebrix --version said: $version"; status=1; }
for file in /usr/share/man/man6/pebrix.6.gz /usr/share/doc/pebrix/copyright \
    /usr/share/doc/pebrix/changelog.gz; do
    [[ -f "$file" ]] || { echo "missing: $file"; status=1; }
done
ls /usr/share/applications/*.Pebrix.desktop /usr/share/metainfo/*.Pebrix.metainfo.xml \
    /usr/share/icons/hicolor/48x48/apps/pebrix.png >/dev/null || status=1

# Still running after a second on the offscreen platform: it started (timeout ends it
# with 124).
mkdir -p "$work/config"
set +e
XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=offscreen timeout 1 /usr/games/pebrix \
    >"$work/run.log" 2>&1
run=$?
set -e
if [[ $run -ne 124 ]]; then
    echo "pebrix ended with status $run within a second:"
    cat "$work/run.log"
    status=1
fi

remove || { cat "$work/remove.log"; exit 1; }
if dpkg-query -W -f='${Status}' pebrix 2>/dev/null | grep -q "installed"; then
    echo "pebrix is still installed"
    status=1
fi
# Every file the package brought is gone.
while read -r path; do
    path=${path#.}
    if [[ -e "$path" && ! -d "$path" ]]; then
        echo "left behind: $path"
        status=1
    fi
done < <(dpkg-deb --fsys-tarfile "$deb" | tar -t)
exit $status
