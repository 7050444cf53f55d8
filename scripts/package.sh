#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing and makes the Debian packages the standard way,
# dpkg-buildpackage with debian/, on a copy of the tree in a temporary folder:
# dpkg-buildpackage writes its results beside the tree it builds, and nothing
# may land outside the clone. The results, the source package (.dsc, .tar.xz)
# beside the binary ones, go to OUTDIR (build/package/ unless given); the last
# line printed is the path of the .deb. The build runs the test suite unless
# DEB_BUILD_OPTIONS holds nocheck.
# Usage: scripts/package.sh [OUTDIR]
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-build/package}")
bash scripts/setup.sh
work=$(mktemp -d "${TMPDIR:-/tmp}/whirlan-package.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/whirlan"
# The tree as it is now, without what builds left in it.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
    tar --null -T - -cf - | tar -xf - -C "$work/whirlan"
else
  tar --exclude=./build --exclude=./.git -cf - . | tar -xf - -C "$work/whirlan"
fi
# The upstream tarball is the tree without debian/, laid out the same way at
# every build (names sorted, the changelog's date, no owner), so the source
# package is the same from every clone.
upstream=$(cd "$work/whirlan" && dpkg-parsechangelog -S Version | sed 's/-[^-]*$//')
epoch=$(cd "$work/whirlan" && dpkg-parsechangelog -S Timestamp)
tar --sort=name --mtime="@$epoch" --owner=0 --group=0 --numeric-owner --exclude=./debian \
  -C "$work/whirlan" -cf - . | xz -9 > "$work/whirlan_$upstream.orig.tar.xz"
if ! (cd "$work/whirlan" && dpkg-buildpackage -us -uc -Jauto) > "$work/build.log" 2>&1; then
  tail -n 40 "$work/build.log" >&2
  echo "package: dpkg-buildpackage failed" >&2
  exit 1
fi
rm -rf "$out"
mkdir -p "$out"
mv "$work"/*.deb "$work"/*.dsc "$work"/*.tar.* "$work"/*.buildinfo "$work"/*.changes "$work/build.log" "$out/"
ls "$out"/whirlan_*.deb
