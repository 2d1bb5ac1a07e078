#!/usr/bin/env bash
# Draws the screenshot test's reference pictures again (tests/app/screenshots/NAME.png at the frames of
# screenshots.txt there), with the dev build, on a virtual display with Mesa's software renderer, as the
# test does. Look at each new picture before committing it.
set -euo pipefail
cd "$(dirname "$0")/.."
folder=tests/app/screenshots
bash scripts/setup.sh
cmake --preset dev >/dev/null
cmake --build --preset dev -j "$(nproc)" --target zundrel

arguments=()
last=0
while read -r name frame; do
  if [ -z "$name" ] || [ "${name:0:1}" = "#" ]; then
    continue
  fi
  arguments+=(--screenshot "$frame:$folder/$name.png")
  if [ "$frame" -gt "$last" ]; then
    last=$frame
  fi
done <"$folder/screenshots.txt"

user=$(mktemp -d)
trap 'rm -rf "$user"' EXIT
if ! scripts/with-display.sh build/dev/app/zundrel --data data --input data/input/Demo.input --frames "$last" \
  --user-data "$user/user" "${arguments[@]}" >"$user/run.log" 2>&1; then
  cat "$user/run.log" >&2
  echo "update-screenshots: the run failed" >&2
  exit 1
fi
echo "update-screenshots: drew $(grep -cv '^\s*\(#\|$\)' "$folder/screenshots.txt") pictures into $folder"
