#!/usr/bin/env bash
# The layering check on small trees: each case builds one, runs the check and compares the verdict.
set -euo pipefail
check="$(cd "$(dirname "$0")/../.." && pwd)/scripts/check-layering.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A tree that keeps to the layers; every case starts from it.
base() {
    rm -rf "$work/tree" && mkdir -p "$work/tree" && cd "$work/tree"
    mkdir -p engine/core game/a/interface game/a/impl game/b/interface game/b/impl foundation/composition app
    echo 'zundrel_area(game_a)' >game/a/CMakeLists.txt
    echo 'zundrel_area(game_b)' >game/b/CMakeLists.txt
    echo '#include <vector>' >engine/core/Object.h
    echo '#include "engine/core/Object.h"' >game/a/interface/IA.h
    printf '#include "game/a/interface/IA.h"\n#include "game/b/interface/IB.h"\n' >game/b/interface/IB.h
    printf '#include "game/a/interface/IA.h"\n#include "Local.h"\n' >game/b/impl/B.cpp
    echo '#include "game/b/interface/IB.h"' >game/b/impl/Local.h
    mkdir -p game/b/impl/sub && echo '#include "game/b/impl/Local.h"' >game/b/impl/sub/S.h
    echo '#include "game/b/impl/Local.h"' >foundation/composition/Root.cpp
    echo '#include "game/b/impl/Local.h"' >app/Main.cpp
}

failures=0
# name | file to add or replace | its include | exit code | text the output must hold
while IFS='|' read -r name file include code text; do
    base
    if [[ -n $file ]]; then
        mkdir -p "$(dirname "$file")" && echo "#include \"$include\"" >>"$file"
    fi
    set +e
    output=$(bash "$check" "$work/tree" 2>&1)
    rc=$?
    set -e
    if [[ $rc != "$code" || $output != *"$text"* ]]; then
        echo "FAIL $name: exit $rc (wanted $code), output:"
        echo "$output" | sed 's/^/    /'
        ((++failures))
    else
        echo "ok   $name"
    fi
done <<'CASES'
clean tree passes|||0|keep to the layers
engine includes a game interface|engine/core/Object.h|game/a/interface/IA.h|1|engine/core/Object.h:2: includes game/a/interface/IA.h: the engine includes nothing outside engine/
area includes another's implementation|game/a/impl/A.cpp|game/b/impl/Local.h|1|game/a/impl/A.cpp:1: includes game/b/impl/Local.h: another area (game/b)
relative include into another's implementation|game/a/impl/A.cpp|../../b/impl/Local.h|1|includes game/b/impl/Local.h: another area (game/b)
area includes the composition root|game/a/impl/A.cpp|foundation/composition/Root.cpp|1|an area includes no part of the composition root
interface includes its own implementation|game/b/interface/IB2.h|game/b/impl/Local.h|1|an interface header includes its own area's implementation
folders include each other|game/b/impl/Local.h|sub/S.h|1|game/b/impl -> game/b/impl/sub: game/b/impl/Local.h:2 includes game/b/impl/sub/S.h
CASES
if ((failures > 0)); then
    echo "$failures case(s) failed"
    exit 1
fi
