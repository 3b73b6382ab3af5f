"""What the screen-reader tests share: polling with a deadline, the accessibility bus's
launcher and the session bus's names, files for the game's home, and walks of the
accessible tree."""

import os
import subprocess
import time


def poll(what, probe, deadline, show, fail):
    """Polls `probe` until it returns something true and returns that; at the deadline
    calls `fail` with `what` and what `show` returns then (else the last thing seen)."""
    end = time.monotonic() + deadline
    last = None
    while time.monotonic() < end:
        try:
            last = probe()
        except Exception as error:  # the tree may change while it is read
            last = error
        else:
            if last:
                return last
        time.sleep(0.05)
    if show is not None:
        try:
            last = show()
        except Exception as error:
            last = error
    fail("%s (last seen: %r)" % (what, last))
    return None


def start_xvfb(fail):
    """An X server of its own on a free display: the process and the display's number; calls
    `fail` when it does not start."""
    read_fd, write_fd = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1280x1024x24",
                             "-nolisten", "tcp", "-noreset"],
                            pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_fd)
    with os.fdopen(read_fd) as f:
        display = f.readline().strip()
    if not display:
        xvfb.kill()
        fail("Xvfb did not start")
    return xvfb, display


def find_launcher():
    """The accessibility bus's launcher of at-spi2-core; None when it is not installed."""
    for path in ("/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher",
                 "/usr/lib/at-spi2/at-spi-bus-launcher"):
        if os.access(path, os.X_OK):
            return path
    return None


def bus_has(name):
    """Some process owns `name` on the session bus."""
    out = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                          "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", "string:" + name],
                         capture_output=True, text=True)
    return "boolean true" in out.stdout


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def game_application(pyatspi, game, fail):
    """The game's application on the accessibility bus; None while it is not there yet.
    Calls `fail` when the game's process has ended."""
    if game.poll() is not None:
        fail("the game ended with status %d" % game.returncode)
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        a = desktop.getChildAtIndex(i)
        if a is not None and a.name.lower() == "pebrix":
            return a
    return None


def find(node, role, name=None, depth=0):
    """The first object of `role` (and `name`, or a name that `name` accepts when it is a
    function) at or below `node`."""
    if node is None or depth > 12:
        return None
    if node.getRoleName() == role and (name is None or (name(node.name) if callable(name)
                                                        else node.name == name)):
        return node
    for i in range(node.childCount):
        found = find(node.getChildAtIndex(i), role, name, depth + 1)
        if found is not None:
            return found
    return None


def find_all(node, role, name, depth=0):
    """Every object of `role` and `name` at or below `node`."""
    if node is None or depth > 12:
        return []
    found = [node] if node.getRoleName() == role and node.name == name else []
    for i in range(node.childCount):
        found += find_all(node.getChildAtIndex(i), role, name, depth + 1)
    return found
