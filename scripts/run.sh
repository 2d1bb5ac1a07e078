#!/usr/bin/env bash
# Sets up, builds and runs the game. Given arguments are added to the defaults below; an option given
# replaces its default. --help shows the runner's options without a build.
#   scripts/run.sh            one demo game (menu, three days, game over, back at the menu), headless,
#                             played by the demo input script, traced
#   scripts/run.sh --window   the game in a window for a person to play with the mouse and keyboard, traced
#                             (add --input data/input/Demo.input to watch the demo script play it)
set -euo pipefail
cd "$(dirname "$0")/.."

defaults=(--headless "" --input data/input/Demo.input --trace build/demo-trace.jsonl)
given_arguments=()
for argument in "$@"; do
  if [ "$argument" = --window ]; then
    defaults=(--trace build/demo-trace.jsonl)
  else
    given_arguments+=("$argument")
  fi
done
set -- ${given_arguments[@]+"${given_arguments[@]}"}

for argument in "$@"; do
  if [ "$argument" = --help ] || [ "$argument" = -h ]; then
    cat app/Help.txt
    echo
    echo "scripts/run.sh adds, for each of these options not given: ${defaults[*]}" | tr -s ' '
    echo "scripts/run.sh --window opens the window instead: it adds only --trace build/demo-trace.jsonl"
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
exec build/release/app/zundrel ${arguments[@]+"${arguments[@]}"}
