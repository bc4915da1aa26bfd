#!/bin/bash
# CPU time of the game's thread per frame of a real rendered race: the shipped scene with its camera,
# interface and sound players (sound silent), offscreen at 800 x 480.
#
#   bench/race_frame_cpu.sh [LEVEL] [FROM] [TO] [BINARY]   (defaults: 55, 900, 1800, build/release/app/trotvale)
#
# Runs the race twice, to frame FROM and to frame TO, reading the main thread's CPU clock (utime + stime
# in /proc) until each run ends; the difference over TO - FROM frames is the cost of a racing frame,
# loading and the opening left out. The save first plays level 1 headless, so the race does not wait in
# the first race's steering choice and tutorial.
set -euo pipefail
LEVEL=${1:-55}
FROM=${2:-900}
TO=${3:-1800}
BIN=${4:-build/release/app/trotvale}
DIR=$(mktemp -d)
trap 'rm -rf "$DIR"' EXIT

"$BIN" --headless --autoplay --level 1 --data-dir "$DIR/played" >/dev/null

run() {
    rm -rf "$DIR/save"
    cp -r "$DIR/played" "$DIR/save"
    SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null "$BIN" --data-dir "$DIR/save" --level "$LEVEL" \
        --screenshot "$DIR/last.png" --frames "$1" >/dev/null 2>&1 &
    local pid=$! last=0 v
    while kill -0 "$pid" 2>/dev/null; do
        if v=$(awk '{print $14 + $15}' "/proc/$pid/task/$pid/stat" 2>/dev/null) && [ -n "$v" ]; then last=$v; fi
        sleep 0.05
    done
    wait "$pid"
    echo "$last"
}

a=$(run "$FROM")
b=$(run "$TO")
awk -v a="$a" -v b="$b" -v t="$(getconf CLK_TCK)" -v n="$((TO - FROM))" -v l="$LEVEL" -v f="$FROM" -v e="$TO" \
    'BEGIN { printf "level %s, frames %s..%s: %.2f ms of the game thread'"'"'s CPU a frame\n", l, f, e, (b - a) * 1000 / t / n }'
