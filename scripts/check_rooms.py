#!/usr/bin/env python3
"""Draws the graph of rooms (folders of src/) from the #include lines and fails
when an include goes against the allowed direction, forms a cycle, or is not
written from the one include root, src/.

The rooms, from the top down; each may include only the rooms listed for it:
  program entries (src/*.cpp)        -> everything below
  app      the main window's logic   -> scan, actions, list, rules, text, platform
  scan     scan dialog and engine    -> list, rules, text, platform
  actions  the other windows         -> rules, text, platform
  list     the main window's rows    -> rules, text, platform
  rules    what the logic and every realisation follow (the settings'
           stand-in, the pump's pace, row batches, window rules, labels,
           dialog keys, the command line, spare threads)
                                     -> text, platform
  text     UTF-8, case, number texts -> platform
  platform the narrow interfaces     -> (nothing)
  realisations (platform/posix, platform/qt, platform/win32)
                                     -> rules, platform, text
The realisations carry the rules out, so they may read them; the rules never
reach a realisation, which keeps the graph acyclic.
Usage: check_rooms.py SRC_DIR
"""
import os
import re
import sys

REALISATION_USES = {"rules", "platform", "text"}
ALLOWED = {
    "entries": {"app", "scan", "actions", "list", "rules", "text", "platform", "platform/posix",
                "platform/qt", "platform/win32"},
    "app": {"scan", "actions", "list", "rules", "text", "platform"},
    "scan": {"list", "rules", "text", "platform"},
    "actions": {"rules", "text", "platform"},
    "list": {"rules", "text", "platform"},
    "rules": {"text", "platform"},
    "text": {"platform"},
    "platform": set(),
    "platform/posix": REALISATION_USES,
    "platform/qt": REALISATION_USES,
    "platform/win32": REALISATION_USES,
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
SOURCE_ENDINGS = (".h", ".cpp")


def room_of(relative_path):
    """The room of a path relative to src/, or None for a file outside every room."""
    parts = relative_path.split("/")
    if len(parts) == 1:
        return "entries"
    if parts[0] == "platform" and len(parts) > 2:
        return "platform/" + parts[1]
    return parts[0]


def find_cycle(graph):
    """One cycle of the graph as a list of rooms, or None."""
    state = {}

    def visit(room, path):
        state[room] = "open"
        path.append(room)
        for target in sorted(graph.get(room, ())):
            if state.get(target) == "open":
                return path[path.index(target):] + [target]
            if target not in state:
                cycle = visit(target, path)
                if cycle:
                    return cycle
        path.pop()
        state[room] = "done"
        return None

    for room in sorted(graph):
        if room not in state:
            cycle = visit(room, [])
            if cycle:
                return cycle
    return None


def main():
    src = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "src")
    problems = []
    graph = {}
    for folder, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith(SOURCE_ENDINGS):
                continue
            path = os.path.join(folder, name)
            relative = os.path.relpath(path, src).replace(os.sep, "/")
            room = room_of(relative)
            if room not in ALLOWED:
                problems.append(f"{relative}: room '{room}' has no place in the room order of this check")
                continue
            with open(path, encoding="utf-8", errors="replace") as source:
                text = source.read()
            for included in INCLUDE.findall(text):
                if not os.path.isfile(os.path.join(src, included)):
                    problems.append(f'{relative}: #include "{included}" is not written from src/')
                    continue
                target = room_of(included)
                if target == room:
                    continue
                graph.setdefault(room, set()).add(target)
                if target not in ALLOWED[room]:
                    problems.append(f'{relative}: room {room} may not include {target} ("{included}")')
    cycle = find_cycle(graph)
    if cycle:
        problems.append("cycle of rooms: " + " -> ".join(cycle))
    for room in sorted(graph):
        print(f"{room} -> {', '.join(sorted(graph[room]))}")
    for problem in problems:
        print("error: " + problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
