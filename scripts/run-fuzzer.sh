#!/usr/bin/env bash
# Runs one libFuzzer harness for SECONDS over a fresh corpus seeded from the given folders (they are only read).
# Usage: scripts/run-fuzzer.sh FUZZER SECONDS [SEED_DIR ...]
set -euo pipefail
fuzzer="$1"
seconds="$2"
shift 2
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
seeds=()
for dir in "$@"; do
  [ -d "$dir" ] && seeds+=("$dir")
done
"$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 \
  "$corpus" "${seeds[@]}"
