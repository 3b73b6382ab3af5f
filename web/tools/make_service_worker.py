#!/usr/bin/env python3
"""Writes the site's service worker: the template with the site's files, each with the
start of its SHA-256 digest (the worker keeps a file only when it is this build's), and
the build's name, a digest of all of them, so that any change to any file makes a new
cache. The file is rewritten only when it changes.

Usage: make_service_worker.py TEMPLATE SITE_FOLDER OUTPUT_NAME"""

import hashlib
import json
import os
import sys

from site_file import write_if_changed


def site_files(site, own_name):
    names = []
    for folder, subfolders, files in os.walk(site):
        subfolders.sort()
        for name in sorted(files):
            relative = os.path.relpath(os.path.join(folder, name), site).replace(os.sep, "/")
            if relative != own_name:
                names.append(relative)
    return sorted(names)


def main():
    template_path, site, own_name = sys.argv[1:4]
    names = site_files(site, own_name)
    # 64 bits of each file's digest tell this build's file from another build's.
    digests = {}
    build = hashlib.sha256()
    for name in names:
        with open(os.path.join(site, name), "rb") as f:
            digests[name] = hashlib.sha256(f.read()).hexdigest()[:16]
        build.update(name.encode() + b"\0" + bytes.fromhex(digests[name]))
    with open(template_path, encoding="utf-8") as f:
        text = f.read()
    text = text.replace("@BUILD@", json.dumps(build.hexdigest()[:16]))
    text = text.replace("@FILES@", json.dumps(digests, indent=0))
    output = os.path.join(site, own_name)
    write_if_changed(output, text)


if __name__ == "__main__":
    main()
