#!/usr/bin/env bash
# Runs a command with an X display and Mesa's software renderer, so tests that open a window and a GL
# context draw the same pictures everywhere. Uses the display there is (scripts/test.sh starts one for
# the whole suite); otherwise starts a virtual one for this command alone.
# Usage: scripts/with-display.sh COMMAND [ARGUMENTS...]
set -euo pipefail
export LIBGL_ALWAYS_SOFTWARE=1
export GALLIUM_DRIVER=llvmpipe
if [ -n "${DISPLAY:-}" ] || [ "${2:-}" = --gtest_list_tests ]; then
  exec "$@"
fi
# Xvfb picks a free display number itself and writes it to the given descriptor: parallel runs never
# race for one.
numberFile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$numberFile" 2>/dev/null &
server=$!
stop() {
  kill "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
  rm -f "$numberFile"
}
trap stop EXIT
trap 'exit 143' TERM INT
for _ in $(seq 1 100); do
  if [ -s "$numberFile" ]; then
    break
  fi
  if ! kill -0 "$server" 2>/dev/null; then
    echo "with-display: the virtual X server did not start" >&2
    exit 1
  fi
  sleep 0.05
done
if [ ! -s "$numberFile" ]; then
  echo "with-display: the virtual X server gave no display number" >&2
  exit 1
fi
export DISPLAY=":$(head -n1 "$numberFile")"
"$@"
