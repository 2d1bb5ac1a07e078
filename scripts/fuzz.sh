#!/usr/bin/env bash
# Builds the fuzzers (the Clang sanitizer preset) and runs them, all or those whose name matches, for a given
# time each. Usage: scripts/fuzz.sh [SECONDS] [NAME_PATTERN]     e.g. scripts/fuzz.sh 600 scene
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
pattern="${2:-}"
bash scripts/setup.sh
cmake --preset asan -DZUNDREL_FUZZ_SECONDS="$seconds" >/dev/null
cmake --build --preset asan -j "$(nproc)"
ctest --preset asan -L fuzz -R "fuzz.*${pattern}" --timeout $((seconds + 120))
