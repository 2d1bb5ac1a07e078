#!/usr/bin/env bash
# The chaos soak, long: random play of the demo for many days (default 1000) on the release build, with the
# process's memory sampled every second. Usage: scripts/soak.sh [DAYS] [SEED]
set -euo pipefail
cd "$(dirname "$0")/.."
days="${1:-1000}"
seed="${2:-20261230}"
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target test_app
samples=$(mktemp)
ZUNDREL_SOURCE_DIR="$PWD" ZUNDREL_SOAK_DAYS="$days" ZUNDREL_SOAK_SEED="$seed" \
  build/release/tests/app/test_app --gtest_filter='ChaosSoakTest.*' >"$samples.log" 2>&1 &
pid=$!
while kill -0 "$pid" 2>/dev/null; do
  awk '/VmRSS/ { print $2 }' "/proc/$pid/status" 2>/dev/null >>"$samples" || true
  sleep 1
done
status=0
wait "$pid" || status=$?
grep -E '^\[ +(OK|FAILED) +\]|new error|never ended|seed' "$samples.log" | head -20 || true
# Memory must stay flat: the last quarter of the run may not top the second quarter by more than 20% + 16 MB.
awk -v n="$(wc -l <"$samples")" '
  NR > n / 4 && NR <= n / 2 && $1 > early { early = $1 }
  NR > 3 * n / 4 && $1 > late { late = $1 }
  END {
    printf "memory (kB): second quarter peak %d, last quarter peak %d, over %d samples\n", early, late, n
    if (n >= 8 && late > early * 1.2 + 16384) { print "memory grew"; exit 1 }
  }' "$samples" || status=1
rm -f "$samples" "$samples.log"
exit "$status"
