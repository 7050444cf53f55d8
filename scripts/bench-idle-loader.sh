#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Counts the system calls of the idle programmer window: starts it (on Qt's
# offscreen platform unless QT_QPA_PLATFORM says otherwise), lets it settle,
# then traces all its threads for SECONDS (60 by default) and prints the
# openat() calls and all calls. Usage: scripts/bench-idle-loader.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
programmer=build/release/bin/programmer
[ -x "$programmer" ] || bash scripts/build-release.sh programmer >/dev/null
command -v strace >/dev/null || bash scripts/setup.sh

trace=$(mktemp)
said=$(mktemp)
trap 'rm -f "$trace" "$said"; [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null || true' EXIT
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$programmer" >/dev/null 2>&1 &
pid=$!
sleep 3
kill -0 "$pid" 2>/dev/null || { echo "bench-idle-loader: programmer did not start" >&2; exit 1; }
timeout -s INT "$seconds" strace -f -c -o "$trace" -p "$pid" 2>"$said" || true
# No trace at all and no calls look alike: only an attached trace counts.
grep -q attached "$said" || { cat "$said" >&2; echo "bench-idle-loader: could not trace programmer" >&2; exit 1; }

# strace -c: "% time  seconds  usecs/call  calls  [errors]  syscall", the
# total last; nothing at all when no call was made.
calls() { awk -v name="$1" '$NF == name { print $4 }' "$trace"; }
openat=$(calls openat)
total=$(calls total)
echo "idle programmer window, ${seconds} s, all threads traced"
echo "  openat() calls:     ${openat:-0}"
echo "  all system calls:   ${total:-0}"
echo "  target: no openat() calls"
