#!/usr/bin/env bash
# Builds the libFuzzer targets (preset "fuzz", clang) and runs each for a short while on a copy
# of its seed corpus (fuzz/<area>/corpus, and the files that fuzz/<area>/seeds names by globs
# from the top of the tree). FUZZ_SECONDS overrides the time per target; FUZZ_TARGET=Name runs
# one target only (FUZZ_TARGET=CommandLineFuzz FUZZ_SECONDS=3600 bash scripts/fuzz.sh).
set -euo pipefail
shopt -s globstar nullglob
cd "$(dirname "$0")/.."
root=$(pwd)
seconds=${FUZZ_SECONDS:-15}
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target cvn_fuzz -j "$(nproc)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for src in $(find fuzz -name '*Fuzz.cpp' | sort); do
  name=$(basename "$src" .cpp)
  area=$(dirname "$src")
  if [ -n "${FUZZ_TARGET:-}" ] && [ "$FUZZ_TARGET" != "$name" ]; then continue; fi
  echo "== fuzz $name (${seconds}s)"
  mkdir -p "$work/$name" "$work/$name.seeds"
  if [ -f "$area/seeds" ]; then
    while read -r pattern; do
      for f in $pattern; do cp "$f" "$work/$name.seeds/$(echo "$f" | tr / _)"; done
    done <"$area/seeds"
  fi
  # An area may have seeds only: libFuzzer refuses a corpus folder that does not exist.
  corpus=()
  if [ -d "$area/corpus" ]; then corpus=("$root/$area/corpus"); fi
  if (cd "$work" && "$root/build/fuzz/bin/$name" "$work/$name" "${corpus[@]}" "$work/$name.seeds" \
        -max_total_time="$seconds" -max_len=32768 -timeout=10 -rss_limit_mb=2048 >"$work/$name.log" 2>&1); then
    grep -E "^#[0-9]+.*(INITED|DONE)" "$work/$name.log" | tail -n 2 || tail -n 3 "$work/$name.log"
  else
    tail -n 60 "$work/$name.log"
    echo "fuzz target $name failed"
    exit 1
  fi
done
