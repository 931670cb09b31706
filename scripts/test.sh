#!/usr/bin/env bash
# Set-up, build and every test: the default build, ASan+UBSan, the whole suite under TSan,
# and a short run of each fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# Compiler cache shared across clones of the tree (CI builds a fresh clone each time).
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
jobs=$(nproc)
for preset in default asan tsan; do
  echo "== $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
if [ -x scripts/fuzz.sh ]; then bash scripts/fuzz.sh; fi
