#!/usr/bin/env bash
# The layering check CI runs (from ctest). Usage: scripts/check-layering.sh [repository root]
# Fails, naming the file and line, when:
#   - engine/ includes anything outside engine/;
#   - a file of an area (a folder whose CMakeLists.txt calls zundrel_area) includes another area's file that is
#     not in that area's interface/, or anything of the composition root, app/, tests/ or bench/;
#   - an area's interface/ header includes its own area's implementation;
#   - the includes between folders form a loop.
# foundation/composition, app/, tests/ and bench/ may include anything (the loop rule still holds for them).
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
cd "$root"

tops=()
for top in engine foundation game ui services app tests bench; do
    [[ -d $top ]] && tops+=("$top")
done
if ((${#tops[@]} == 0)); then
    echo "check-layering: no source folders under $root" >&2
    exit 2
fi

files=$(find "${tops[@]}" -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.inl' -o -name '*.cpp' \) | LC_ALL=C sort)
areas=$(find "${tops[@]}" -name CMakeLists.txt -exec grep -l 'zundrel_area(' {} + 2>/dev/null |
    xargs -r -n1 dirname | LC_ALL=C sort)

{
    echo "$files" | sed 's/^/F\t/'
    echo "$areas" | sed '/^$/d; s/^/A\t/'
    if [[ -n $files ]]; then
        echo "$files" | tr '\n' '\0' |
            xargs -0 grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<][^">]+[">]' /dev/null |
            sed 's/^/I\t/'
    fi
} | LC_ALL=C awk -F '\t' '
function dirof(p,    i) {
    for (i = length(p); i > 0; --i) if (substr(p, i, 1) == "/") return substr(p, 1, i - 1)
    return "."
}
# Folds "a/./b" and "a/x/../b".
function normalize(p,    n, parts, out, k, i) {
    n = split(p, parts, "/")
    k = 0
    for (i = 1; i <= n; ++i) {
        if (parts[i] == "" || parts[i] == ".") continue
        if (parts[i] == ".." && k > 0 && out[k] != "..") { --k; continue }
        out[++k] = parts[i]
    }
    p = ""
    for (i = 1; i <= k; ++i) p = p (i > 1 ? "/" : "") out[i]
    return p
}
function under(p, folder) { return p == folder || substr(p, 1, length(folder) + 1) == folder "/" }
# The deepest area holding p, or "".
function areaof(p,    best, a) {
    best = ""
    for (a in isArea) if (under(p, a) && length(a) > length(best)) best = a
    return best
}
function free(p) {
    return under(p, "foundation/composition") || under(p, "app") || under(p, "tests") || under(p, "bench")
}
function report(where, text) { print where ": " text; ++failures }

# Prints the shortest loop from start back to start through the folders of one loop, with an include per step.
function ShowCycle(start, loopId,    head, tail, q, x, y, k, seen, via, path, n, i) {
    head = 1; tail = 0
    for (k = 1; k <= outDegree[start]; ++k) {
        y = out[start, k]
        if ((y in inLoop) && inLoop[y] == loopId && !(y in seen)) { seen[y] = 1; via[y] = start; q[++tail] = y }
    }
    while (head <= tail && !(start in seen)) {
        x = q[head++]
        for (k = 1; k <= outDegree[x]; ++k) {
            y = out[x, k]
            if ((y in inLoop) && inLoop[y] == loopId && !(y in seen)) { seen[y] = 1; via[y] = x; q[++tail] = y }
        }
    }
    n = 0; y = start
    do { path[++n] = y; y = via[y] } while (y != start)
    path[++n] = start
    for (i = n; i > 1; --i) print "    " path[i] " -> " path[i - 1] ": " example[path[i], path[i - 1]]
}

$1 == "F" { isFile[$2] = 1; next }
$1 == "A" { isArea[$2] = 1; next }
$1 == "I" {
    line = substr($0, 3)
    # file:line:text (paths hold no colon)
    c1 = index(line, ":"); file = substr(line, 1, c1 - 1); rest = substr(line, c1 + 1)
    c2 = index(rest, ":"); lineNo = substr(rest, 1, c2 - 1); text = substr(rest, c2 + 1)
    if (!match(text, /["<][^">]+[">]/)) next
    name = substr(text, RSTART + 1, RLENGTH - 2)
    target = ""
    if (name in isFile) target = name
    else if (substr(text, RSTART, 1) == "\"") {
        rel = normalize(dirof(file) "/" name)
        if (rel in isFile) target = rel
    }
    if (target == "") next  # a library or system header
    ++edges
    edgeFrom[edges] = file; edgeTo[edges] = target; edgeAt[edges] = file ":" lineNo
}
END {
    failures = 0
    for (e = 1; e <= edges; ++e) {
        from = edgeFrom[e]; to = edgeTo[e]; at = edgeAt[e]
        if (under(from, "engine")) {
            if (!under(to, "engine")) report(at, "includes " to ": the engine includes nothing outside engine/")
            continue
        }
        if (free(from)) continue
        a = areaof(from)
        if (a == "") continue
        if (under(to, "engine")) continue
        b = areaof(to)
        if (free(to) || b == "") {
            report(at, "includes " to ": an area includes no part of the composition root, app, tests or bench")
        } else if (b != a) {
            if (!under(to, b "/interface"))
                report(at, "includes " to ": another area (" b ") is included through its interface/ only")
        } else if (under(from, a "/interface") && !under(to, a "/interface")) {
            report(at, "includes " to ": an interface header includes its own area'"'"'s implementation")
        }
    }

    # Folder graph: one edge per pair of distinct folders, with the first include that makes it.
    for (e = 1; e <= edges; ++e) {
        u = dirof(edgeFrom[e]); v = dirof(edgeTo[e])
        if (u == v || ((u, v) in example)) continue
        example[u, v] = edgeAt[e] " includes " edgeTo[e]
        ++outDegree[u]; out[u, outDegree[u]] = v
        node[u] = 1; node[v] = 1
    }
    # Tarjan, iterative over an explicit stack so deep graphs cannot exhaust awk.
    counter = 0; sp = 0; components = 0
    for (n in node) {
        if (n in index_) continue
        top = 1; callNode[1] = n; callEdge[1] = 0
        index_[n] = lowlink[n] = ++counter; stack[++sp] = n; onStack[n] = 1
        while (top > 0) {
            u = callNode[top]
            if (callEdge[top] < outDegree[u]) {
                v = out[u, ++callEdge[top]]
                if (!(v in index_)) {
                    index_[v] = lowlink[v] = ++counter; stack[++sp] = v; onStack[v] = 1
                    ++top; callNode[top] = v; callEdge[top] = 0
                } else if (onStack[v] && index_[v] < lowlink[u]) {
                    lowlink[u] = index_[v]
                }
                continue
            }
            if (lowlink[u] == index_[u]) {
                size = 0
                do {
                    w = stack[sp--]; onStack[w] = 0
                    member[++size] = w
                } while (w != u)
                if (size > 1) {
                    ++components
                    start = member[1]
                    for (i = 1; i <= size; ++i) {
                        inLoop[member[i]] = components
                        if (member[i] < start) start = member[i]
                    }
                    print "include loop between folders (" size " in it), for instance:"; ++failures
                    ShowCycle(start, components)
                }
            }
            --top
            if (top > 0) {
                p = callNode[top]
                if (lowlink[u] < lowlink[p]) lowlink[p] = lowlink[u]
            }
        }
    }

    if (failures > 0) {
        print "check-layering: " failures " problem(s) in " edges " includes"
        exit 1
    }
    print "check-layering: " edges " includes between the project'"'"'s files keep to the layers"
}
'
