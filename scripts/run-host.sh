#!/usr/bin/env bash
# Set-up, build and run cvn-host on the built-in desktop scenario (arguments go to cvn-host).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# Compiler cache shared across clones of the tree (CI builds a fresh clone each time).
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
cmake --preset default >/dev/null
# Only cvn-host and what it loads: the component, the core, their markup, images and scenarios.
cmake --build --preset default --target cvn-host -j "$(nproc)"
exec build/default/bin/cvn-host "$@"
