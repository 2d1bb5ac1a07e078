#!/usr/bin/env bash
# Checks that C++ files follow .clang-format. Usage: scripts/check-format.sh [--all | BASE]
# Without an argument: the files changed since the merge base with main (on main itself, those the last
# landing brought: since the main its last merge took in); BASE names another commit; --all every file.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" = --all ]; then
  mapfile -t files < <(git ls-files '*.cpp' '*.h')
else
  base="${1:-}"
  if [ -z "$base" ]; then
    base=$(git merge-base HEAD main 2>/dev/null || true)
  fi
  if [ -z "$base" ] || [ "$base" = "$(git rev-parse HEAD)" ]; then
    # On main: what the last landing brought, i.e. since the main its last merge took in.
    merge=$(git rev-list --first-parent --merges -n 1 HEAD)
    if [ -n "$merge" ]; then
      base=$(git rev-parse "$merge^2")
    else
      base=$(git rev-parse HEAD~1 2>/dev/null || git hash-object -t tree /dev/null)
    fi
  fi
  mapfile -t files < <(git diff --name-only --diff-filter=ACMR "$base" -- '*.cpp' '*.h')
fi

if [ ${#files[@]} -eq 0 ]; then
  echo "check-format: no C++ files to check"
  exit 0
fi
if ! clang-format --dry-run --Werror "${files[@]}"; then
  echo "check-format: run clang-format -i on the files above" >&2
  exit 1
fi
echo "check-format: ${#files[@]} files follow .clang-format"
