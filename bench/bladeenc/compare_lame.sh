#!/usr/bin/env bash
# Times bladeenc against Debian's lame on the same generated 10-minute WAV (44.1 kHz,
# 16-bit stereo, music-like) and prints the ratio of their times, bladeenc / lame.
# bladeenc must be at least as fast: a ratio of at most 1.05. Exits with 1 above that.
#
# Run it by hand, never from CTest:
#   cmake --build <build folder> --target bladeenc bladeenc_bench_signal
#   bench/bladeenc/compare_lame.sh <build folder> [rounds]
# or let CMake do both steps:
#   cmake --build <build folder> --target bench_bladeenc_vs_lame
#
# Needs lame (apt-get install lame). Each round runs both encoders once, taking turns
# at going first; the best time of each counts, so a busy moment spoils neither side.
set -euo pipefail
export LC_ALL=C # a decimal point in the timings, whatever the user's locale

build=$(cd "${1:-build}" && pwd)
rounds=${2:-3}
bladeenc=$build/bin/bladeenc
generator=$build/bench/bladeenc_bench_signal
for program in "$bladeenc" "$generator"; do
    if [ ! -x "$program" ]; then
        echo "compare_lame.sh: $program is missing; build bladeenc and bladeenc_bench_signal" >&2
        exit 2
    fi
done
if ! command -v lame >/dev/null; then
    echo "compare_lame.sh: lame is not installed (apt-get install lame)" >&2
    exit 2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$generator" "$work/music.wav" 600
cat "$work/music.wav" >/dev/null # both start from the page cache

# seconds <command...>: the wall-clock time of one run
seconds() {
    local start=$EPOCHREALTIME
    "$@" >/dev/null
    local end=$EPOCHREALTIME
    awk -v s="$start" -v e="$end" 'BEGIN { printf "%.3f", e - s }'
}
run_bladeenc() { seconds "$bladeenc" -QUIT -128 "$work/music.wav"; }
run_lame() { seconds lame --quiet -b 128 --cbr -o "$work/music.wav" "$work/lame.mp3"; }

blade_times=()
lame_times=()
for ((round = 1; round <= rounds; round++)); do
    if ((round % 2)); then
        blade_times+=("$(run_bladeenc)")
        lame_times+=("$(run_lame)")
    else
        lame_times+=("$(run_lame)")
        blade_times+=("$(run_bladeenc)")
    fi
    echo "round $round: bladeenc ${blade_times[-1]} s, lame ${lame_times[-1]} s"
done

best() { printf '%s\n' "$@" | sort -g | head -n 1; }
blade_best=$(best "${blade_times[@]}")
lame_best=$(best "${lame_times[@]}")
ratio=$(awk -v b="$blade_best" -v l="$lame_best" 'BEGIN { printf "%.3f", b / l }')
echo "bladeenc -128:          $blade_best s (best of $rounds)"
echo "lame -b 128 --cbr -o:   $lame_best s (best of $rounds)"
echo "ratio bladeenc / lame:  $ratio (at most 1.05 required)"
# Same library, same settings (-o: bladeenc leaves the original bit clear): the audio
# frames should match lame's byte for byte after each file's first frame, the Info
# frame, which holds lame's own notes. At 128 kbit/s and 44.1 kHz it is 417 bytes.
info=$((144000 * 128 / 44100))
if cmp -s -i "$info" "$work/lame.mp3" "$work/music.mp3"; then
    echo "audio frames:           identical to lame's"
else
    echo "audio frames:           differ from lame's"
fi
awk -v r="$ratio" 'BEGIN { exit !(r <= 1.05) }'
