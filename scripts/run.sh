#!/usr/bin/env bash
# Sets up, builds and runs the game (headless until a window exists). Given arguments are added to the
# defaults below; an option given replaces its default. --help shows the runner's options without a build.
set -euo pipefail
cd "$(dirname "$0")/.."

# One demo game (menu, three days, game over, back at the menu), played by the demo input script, traced.
defaults=(--headless "" --input data/input/Demo.input --trace build/demo-trace.jsonl)

for argument in "$@"; do
  if [ "$argument" = --help ] || [ "$argument" = -h ]; then
    cat app/Help.txt
    echo
    echo "scripts/run.sh adds, for each of these options not given: ${defaults[*]}" | tr -s ' '
    exit 0
  fi
done

arguments=("$@")
for ((i = 0; i < ${#defaults[@]}; i += 2)); do
  option="${defaults[i]}"
  value="${defaults[i + 1]}"
  given=false
  for argument in "$@"; do
    if [ "$argument" = "$option" ]; then
      given=true
    fi
  done
  if [ "$given" = false ]; then
    arguments+=("$option")
    if [ -n "$value" ]; then
      arguments+=("$value")
    fi
  fi
done

bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target zundrel
exec build/release/app/zundrel "${arguments[@]}"
