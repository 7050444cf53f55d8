#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, makes the release build and packs it into a Debian
# package (build/release/whirlan_<version>_<arch>.deb); prints the package's path.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build-release.sh
(cd build/release && cpack -G DEB >/dev/null)
ls -t build/release/whirlan_*.deb | head -n 1
