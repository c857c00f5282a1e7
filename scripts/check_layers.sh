#!/usr/bin/env bash
# Checks that the folders of src/ (and app/) include each other only downwards, as the table says,
# and that their include graph has no cycles. --graph only prints the graph.
set -euo pipefail
root=${LAYERS_ROOT:+$(realpath "$LAYERS_ROOT")}  # before the cd, so a relative one still works
cd "$(dirname "$0")/.."

# folder: the folders it may include (it may always include itself).
LAYERS='
core:
rules: core
scoring: core rules
engine: core rules scoring
advice: core rules scoring engine
view: core rules scoring engine
storage: core
online: core storage
sidegames: core
console: core rules scoring engine advice storage online
netplay: core rules scoring engine advice
game: core rules scoring engine advice view storage online sidegames netplay
shell: core rules scoring engine advice view storage online sidegames game netplay
server: core rules scoring engine advice storage netplay
app: core rules scoring engine advice view storage online sidegames game shell netplay console
'

mode=${1:-check}
case $mode in check | --graph) ;; *) echo "usage: $0 [--graph]" >&2; exit 2 ;; esac
export LAYERS
exec python3 - "${root:-$PWD}" "$mode" <<'PY'
import os, re, sys
from collections import defaultdict

root, mode = sys.argv[1], sys.argv[2]
allowed = {}
for line in os.environ["LAYERS"].strip().splitlines():
    name, _, deps = line.partition(":")
    allowed[name.strip()] = set(deps.split())

src = os.path.join(root, "src")
folders = sorted(d for d in os.listdir(src) if os.path.isdir(os.path.join(src, d)))
units = {f: os.path.join(src, f) for f in folders}
if os.path.isdir(os.path.join(root, "app")):
    units["app"] = os.path.join(root, "app")

include = re.compile(r'^\s*#\s*include\s*"(([^"/]+)/[^"]*)"')
edges = defaultdict(lambda: defaultdict(int))  # folder -> dep -> include lines
violations, checked = [], 0
for unit, top in sorted(units.items()):
    for dirpath, dirnames, filenames in os.walk(top):
        dirnames.sort()
        for name in sorted(n for n in filenames if n.endswith((".h", ".cpp"))):
            path = os.path.join(dirpath, name)
            with open(path, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    m = include.match(line)
                    if not m or m.group(2) not in folders:
                        continue  # Qt, the standard library, generated headers
                    dep = m.group(2)
                    checked += 1
                    if dep == unit:
                        continue
                    edges[unit][dep] += 1
                    if unit in allowed and dep not in allowed[unit]:
                        violations.append(f'{os.path.relpath(path, root)}:{number}: includes "{m.group(1)}": '
                                          f"folder {unit} may not use {dep}")

for unit in sorted(units):
    deps = " ".join(f"{d}({n})" for d, n in sorted(edges[unit].items()))
    print(f"{unit} -> {deps}".rstrip())
if mode == "--graph":
    sys.exit(0)

# Tarjan's strongly connected components; each one with more than a folder holds a cycle.
index, low, stack, on_stack, sccs = {}, {}, [], set(), []
def connect(v):
    index[v] = low[v] = len(index)
    stack.append(v); on_stack.add(v)
    for w in sorted(edges[v]):
        if w not in index:
            connect(w); low[v] = min(low[v], low[w])
        elif w in on_stack:
            low[v] = min(low[v], index[w])
    if low[v] == index[v]:
        scc = set()
        while True:
            w = stack.pop(); on_stack.discard(w); scc.add(w)
            if w == v: break
        sccs.append(scc)
for v in sorted(units):
    if v not in index:
        connect(v)

def shortest_cycle(scc):
    # Breadth-first inside the component, from its first folder back to itself.
    start = min(scc)
    came_from, frontier = {}, [start]
    while frontier:
        following = []
        for v in frontier:
            for w in sorted(edges[v]):
                if w not in scc or w in came_from:
                    continue
                came_from[w] = v
                if w == start:
                    path = [start]
                    while path[-1] != start or len(path) == 1:
                        path.append(came_from[path[-1]])
                    return path[::-1]
                following.append(w)
        frontier = following

problems = [f"folder {u} has no place in the layers" for u in sorted(units) if u not in allowed]
problems += violations
cycles = [shortest_cycle(s) for s in sorted(sccs, key=min) if len(s) > 1]
problems += ["cycle: " + " -> ".join(c) for c in cycles]
for p in problems:
    print(p)
if problems:
    print(f"layers: FAILED ({len(violations)} forbidden includes, {len(cycles)} cycles, "
          f"{len(problems) - len(violations) - len(cycles)} folders without a layer)")
    sys.exit(1)
print(f"layers: ok ({len(units)} folders, {checked} include lines checked)")
PY
