#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Programs four healthy simulated displays at once, ROUNDS times (300 by
# default), while CPU hogs compete for the same few cores, and prints how many
# runs there were and which failed. A healthy display must never fail, however
# loaded the machine is. Everything (hogs, simulators, programmer) runs at a
# low priority on the cores in CORES (0-1 by default), so the load falls on
# this soak and not on the rest of the machine. A failed round keeps its
# folder: the programmer's output and each simulator's record of what it
# received (received-N.bin) and its log.
# Usage: scripts/soak-displays.sh [ROUNDS]
#   BIN=folder of the programs (build/release/bin, built when missing)
#   HOGS=number of CPU hogs (4)   CORES=cores for all of it (0-1)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-300}
bin=${BIN:-build/release/bin}
hogs=${HOGS:-4}
cores=${CORES:-0-1}
displays=4
[ -x "$bin/whirlan-programmer" ] && [ -x "$bin/whirlan-displaysim" ] ||
    bash scripts/build-release.sh whirlan-programmer whirlan-displaysim >/dev/null
bin=$(cd "$bin" && pwd)
# A plain command, not a function, so that $! is the program itself.
low=(taskset -c "$cores" nice -n 10)

work=$(mktemp -d)
hogPids=()
simPids=()
stopSims() {
    for pid in "${simPids[@]}"; do kill -TERM "$pid" 2>/dev/null || true; done
    for pid in "${simPids[@]}"; do wait "$pid" 2>/dev/null || true; done
    simPids=()
}
cleanUp() {
    stopSims
    for pid in "${hogPids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
}
trap cleanUp EXIT
trap 'exit 130' INT TERM

head -c 3072 /dev/urandom >"$work/image.bin"
for ((h = 0; h < hogs; ++h)); do
    "${low[@]}" bash -c 'while :; do :; done' &
    hogPids+=($!)
done

failures=0
failedRounds=()
for ((round = 1; round <= rounds; ++round)); do
    dir="$work/round-$round"
    mkdir "$dir"
    ports=()
    for ((d = 1; d <= displays; ++d)); do
        "${low[@]}" "$bin/whirlan-displaysim" --link "$dir/display$d" --dump "$dir/memory-$d.bin" \
            --record "$dir/received-$d.bin" >"$dir/ready-$d" 2>"$dir/log-$d" &
        simPids+=($!)
        ports+=(--port "$dir/display$d")
    done
    # Each simulator prints its link's path once the line is ready.
    for ((d = 1; d <= displays; ++d)); do
        for ((wait = 0; wait < 200; ++wait)); do
            [ -s "$dir/ready-$d" ] && break
            sleep 0.05
        done
    done
    status=0
    "${low[@]}" "$bin/whirlan-programmer" --quiet "${ports[@]}" --program "$work/image.bin" \
        >"$dir/out" 2>"$dir/err" || status=$?
    stopSims
    healthy=1
    [ "$status" -eq 0 ] || healthy=0
    for ((d = 1; d <= displays; ++d)); do
        cmp -s "$work/image.bin" "$dir/memory-$d.bin" || healthy=0
    done
    if [ "$healthy" -eq 1 ]; then
        rm -rf "$dir"
        continue
    fi
    failures=$((failures + 1))
    failedRounds+=("$round")
    echo "round $round failed (exit $status), kept in $dir:" >&2
    sed 's/^/  /' "$dir/err" >&2
    for ((d = 1; d <= displays; ++d)); do
        echo "  display $d received $(stat -c %s "$dir/received-$d.bin") bytes (a run sends 18836)" >&2
    done
done
trap - EXIT
cleanUp

echo "soak: $rounds rounds of $displays healthy displays at once, $hogs CPU hogs on cores $cores"
echo "  runs:     $((rounds * displays))"
echo "  failed rounds: $failures${failedRounds[*]:+ (${failedRounds[*]})}"
[ "$failures" -eq 0 ] && rm -rf "$work"
echo "  target: 0"
[ "$failures" -eq 0 ]
