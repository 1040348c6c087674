#!/bin/bash
# Records what `lumenknot sim --json` prints for every shipped level: its own hints (plain and in
# hint mode) and a fixed set of random tap sequences, one file per level under OUTDIR. Two
# recordings of builds that should play alike are compared with `diff -r`.
#
#   scripts/sim-record.sh OUTDIR [PROGRAM] [SEQUENCES]   (defaults: build/lumenknot, 20)
set -eu
cd "$(dirname "$0")/.."
out="${1:?usage: scripts/sim-record.sh OUTDIR [PROGRAM] [SEQUENCES]}"
program="$(realpath "${2:-build/lumenknot}")"
sequences="${3:-20}"
mkdir -p "$out"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

# The taps of sequence N of a level: a small linear congruential generator seeded from N, so the
# same N gives the same taps on every machine. Mostly battery slots, some waits and charger drags.
taps_of() {
  local state=$((($1 * 2654435761 + 12345) % 2147483648)) draw count taps="" pick
  # The low bits of this generator repeat quickly; its draws are the high ones.
  next() { state=$(((state * 1103515245 + 12345) % 2147483648)); draw=$((state >> 16)); }
  next
  count=$((4 + draw % 27))
  for ((i = 0; i < count; i++)); do
    next
    pick=$((draw % 100))
    if ((pick < 86)); then
      next; taps+="$((draw % 8)) "
    elif ((pick < 95)); then
      next; taps+="w$((draw % 3)).5 "
    else
      next; taps+="c$((draw % 8)) "
    fi
  done
  echo "${taps% }"
}

record_level() {
  local level="$1" file="$out/$1.txt"
  {
    echo "hints: $("$program" sim "$level" --taps hints --json 2>&1)"
    echo "hint-mode: $("$program" sim "$level" --taps hints --hint-mode --json 2>&1)"
    for ((n = 1; n <= sequences; n++)); do
      local taps
      taps="$(taps_of "$n")"
      echo "seed $n [$taps]: $("$program" sim "$level" --taps "$taps" --seed "$n" --json 2>&1)"
    done
  } >"$file"
}

export -f record_level taps_of
export out program sequences
ls assets/levels | sed -n 's/\.txt$//p' | xargs -P "${JOBS:-6}" -I{} bash -c 'record_level {}'
echo "recorded $(ls "$out" | wc -l) levels in $out"
