#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing and makes the Debian package the standard way,
# dpkg-buildpackage with debian/, on a copy of the tree in a temporary folder:
# dpkg-buildpackage writes its results beside the tree it builds, and nothing
# may land outside the clone. The results go to OUTDIR (build/package/ unless
# given); the last line printed is the path of the .deb.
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
if ! (cd "$work/whirlan" && dpkg-buildpackage -us -uc -b -Jauto) > "$work/build.log" 2>&1; then
  tail -n 40 "$work/build.log" >&2
  echo "package: dpkg-buildpackage failed" >&2
  exit 1
fi
rm -rf "$out"
mkdir -p "$out"
mv "$work"/*.deb "$work"/*.buildinfo "$work"/*.changes "$work/build.log" "$out/"
ls "$out"/whirlan_*.deb
