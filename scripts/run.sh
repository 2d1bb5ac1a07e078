#!/usr/bin/env bash
# Sets up, builds and runs the game (headless until a window exists). Extra arguments go to the runner.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target zundrel
# By default: one demo game (menu, three days, game over, menu) played by the demo input script, traced.
if [ $# -eq 0 ]; then
  set -- --headless --frames 6500 --input data/input/Demo.input --trace build/demo-trace.jsonl
fi
exec build/release/app/zundrel --data data "$@"
