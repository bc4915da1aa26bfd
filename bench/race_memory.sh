#!/bin/bash
# Peak resident memory of a rendered race and what it is made of.
#
#   bench/race_memory.sh [LEVEL] [FRAMES] [BINARY]     (defaults: 55, 600, build/release/app/trotvale)
#
# Renders the race offscreen with silent sound, reads /proc every 0.25 s and prints the kernel's peak
# (VmHWM), the resident memory over time, and for the largest sample its anonymous and file-backed parts
# with the mappings that hold most of it (the heap, the driver's libraries, thread stacks).
set -euo pipefail
LEVEL=${1:-55}
FRAMES=${2:-600}
BIN=${3:-build/release/app/trotvale}
OUT=$(mktemp -d)
trap 'rm -rf "$OUT"' EXIT

SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null "$BIN" --level "$LEVEL" --frames "$FRAMES" >"$OUT/run.log" 2>&1 &
PID=$!
best=0
t=0
hwm=0
while kill -0 "$PID" 2>/dev/null; do
    if status=$(cat "/proc/$PID/status" 2>/dev/null); then
        rss=$(awk '/^VmRSS:/{print $2}' <<<"$status")
        hwm=$(awk '/^VmHWM:/{print $2}' <<<"$status")
        printf '%s %s\n' "$t" "${rss:-0}" >>"$OUT/samples"
        if [ "${rss:-0}" -gt "$best" ]; then
            best=$rss
            printf '%s\n' "$status" >"$OUT/peak.status"
            cat "/proc/$PID/smaps" >"$OUT/peak.smaps" 2>/dev/null || true
            echo "$t" >"$OUT/peak.time"
        fi
    fi
    sleep 0.25
    t=$(awk -v t="$t" 'BEGIN{print t + 0.25}')
done
wait "$PID" || { echo "the race run failed:"; cat "$OUT/run.log"; exit 1; }

echo "level $LEVEL, $FRAMES frames: peak resident (VmHWM) $((hwm / 1024)) MB"
echo "resident MB each second:"
awk '$1 == int($1) {printf " %d:%d", $1, $2 / 1024} END {print ""}' "$OUT/samples"
echo "largest sample, at $(cat "$OUT/peak.time") s:"
awk '/^(VmRSS|RssAnon|RssFile|RssShmem):/{printf "  %-9s %4d MB\n", $1, $2 / 1024}' "$OUT/peak.status"
echo "  by mapping (MB):"
awk '
    /^[0-9a-f]+-[0-9a-f]+ / { name = (NF >= 6) ? $6 : "[anonymous]"; sub(/.*\//, "", name) }
    /^Rss:/ { rss[name] += $2 }
    END { for (n in rss) if (rss[n] >= 1024) printf "  %7.1f  %s\n", rss[n] / 1024, n }
' "$OUT/peak.smaps" | sort -rn
