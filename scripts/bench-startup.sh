#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start to first paint of the editor and the loader against a bare Qt Widgets
# window built from the same Qt, in alternating rounds under Xvfb, from the
# release build (made when missing). Usage: scripts/bench-startup.sh [ROUNDS]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build-release.sh bench_startup >/dev/null
exec xvfb-run -a -s '-screen 0 1280x1024x24' build/release/bin/bench_startup "$@"
