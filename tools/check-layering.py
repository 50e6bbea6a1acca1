#!/usr/bin/env python3
"""Checks the layering of the code by its #include lines.

  - The game, its scenes and the tools (Scripts/, Scenes/, game/, editor/)
    include no header of the libraries under the engine (SDL, GL, Bullet,
    OpenAL, ImGui, stb, FreeType, Ogg/Vorbis), none of the engine's GL
    plumbing (engine/render/gl/) and nothing in an internal/ folder.
  - engine/ includes nothing above it (Scripts/, Scenes/, game/, editor/,
    tests/, bench/).
  - No engine facility includes another facility's internal/ folder.
  - Each library's headers are included only by the facilities that stand
    for it (SDL by platform alone, Bullet by physics alone, ...).
  - No two facilities include each other, directly or round a loop.

Prints one line per breach (file:line: rule: what) and exits 1 when there
is any; tests/ and bench/ may include anything. Usage:
    check-layering.py [--root DIR]
"""

import argparse
import os
import re
import sys

GAME_FOLDERS = ("Scripts", "Scenes", "game", "editor")
ABOVE_ENGINE = GAME_FOLDERS + ("tests", "bench")
SOURCE_SUFFIXES = (".h", ".hpp", ".inl", ".c", ".cc", ".cpp")

# Each library: how its headers are named, and the facilities that may include them.
LIBRARIES = {
    "SDL": (r"SDL2?/|SDL[_.]", {"platform"}),
    # The platform loads the GL functions for the context it makes.
    "GL": (r"glad/|GL/|GLES\d*/|EGL/|KHR/", {"render", "ui", "platform"}),
    "Bullet": (r"bt[A-Z]\w*\.h$|BulletCollision/|BulletDynamics/|BulletSoftBody/|LinearMath/", {"physics"}),
    "OpenAL": (r"AL/", {"audio"}),
    # ImGui's SDL backend sits with the rest of SDL, in the platform.
    "ImGui": (r"imgui", {"ui", "platform"}),
    "stb": (r"stb_|stb/", {"render"}),
    "FreeType": (r"ft2build\.h$|freetype2?/|FT_\w+$", {"ui"}),
    "Ogg/Vorbis": (r"ogg/|vorbis/", {"audio"}),
}
LIBRARY_PATTERNS = [(name, re.compile(pattern), owners) for name, (pattern, owners) in LIBRARIES.items()]
ENGINE_GL = "engine/render/gl/"

INCLUDE = re.compile(r'^\s*#\s*include\s*(?:<([^>]+)>|"([^"]+)"|(FT_\w+))')
INTERNAL = re.compile(r"^engine/([^/]+)/internal/")


OUR_FOLDERS = ("engine",) + ABOVE_ENGINE


class Include:
    def __init__(self, file, line, text, path):
        self.file = file  # the including file, from the root
        self.line = line
        self.text = text  # as written
        self.path = path  # from the root for our own headers, else as written
        self.ours = top_folder(path) in OUR_FOLDERS

    def where(self):
        return f"{self.file}:{self.line}"


def source_files(root):
    for top in ("engine",) + GAME_FOLDERS:
        for folder, _, names in os.walk(os.path.join(root, top)):
            for name in sorted(names):
                if name.endswith(SOURCE_SUFFIXES):
                    yield os.path.relpath(os.path.join(folder, name), root)


def resolve(root, file, written, quoted):
    """Our own header from the root, also when written relative to the file."""
    if top_folder(written) in OUR_FOLDERS:
        return os.path.normpath(written)
    beside = os.path.normpath(os.path.join(os.path.dirname(file), written))
    if quoted and os.path.isfile(os.path.join(root, beside)) and not beside.startswith(".."):
        return beside
    return written


def includes_of(root, file):
    with open(os.path.join(root, file), encoding="utf-8", errors="replace") as source:
        for number, line in enumerate(source, 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            angled, quoted, macro = match.groups()
            written = angled or quoted or macro
            yield Include(file, number, written, resolve(root, file, written, quoted is not None))


def top_folder(path):
    return path.split("/")[0]


def facility_of(path):
    parts = path.split("/")
    return parts[1] if len(parts) > 2 and parts[0] == "engine" else None


def library_of(include):
    if include.ours:
        return None
    for name, pattern, owners in LIBRARY_PATTERNS:
        if pattern.match(include.text):
            return name, owners
    return None


def check_game_code(include):
    library = library_of(include)
    if library:
        yield f"game code includes no {library[0]} header: <{include.text}> is the engine's to wrap"
    if include.path.startswith(ENGINE_GL):
        yield f"game code includes no GL header: {include.path} is the engine's GL plumbing"
    if INTERNAL.match(include.path):
        yield f"game code includes no engine internals: {include.path}"


def check_engine_code(include, facility):
    if top_folder(include.path) in ABOVE_ENGINE:
        yield f"engine includes nothing above it: {include.path}"
    internal = INTERNAL.match(include.path)
    if internal and internal.group(1) != facility:
        yield f"no facility includes another's internal/: {facility} includes {include.path}"
    library = library_of(include)
    if library and facility not in library[1]:
        owners = ", ".join(sorted(library[1]))
        yield f"{library[0]} headers only in {owners}: {facility} includes <{include.text}>"


def facility_loops(edges):
    """Each loop of facilities including each other, once, as a list of facilities."""
    graph = {}
    for source, target in edges:
        graph.setdefault(source, set()).add(target)
    loops, seen = [], set()

    def walk(start, node, path):
        for target in sorted(graph.get(node, ())):
            if target == start:
                loop = path[:]
                key = frozenset(loop)
                if key not in seen:
                    seen.add(key)
                    loops.append(loop)
            elif target not in path and target > start:
                walk(start, target, path + [target])

    for start in sorted(graph):
        walk(start, start, [start])
    return loops


def check(root):
    breaches = []
    edges = {}  # (facility, facility) -> the first include making it
    for file in source_files(root):
        facility = facility_of(file)
        for include in includes_of(root, file):
            if top_folder(file) in GAME_FOLDERS:
                found = check_game_code(include)
            else:
                found = check_engine_code(include, facility)
            breaches += [f"{include.where()}: {message}" for message in found]
            target = facility_of(include.path)
            if facility and target and target != facility:
                edges.setdefault((facility, target), include)
    for loop in facility_loops(edges):
        steps = [edges[(a, loop[(i + 1) % len(loop)])] for i, a in enumerate(loop)]
        names = " -> ".join(loop + [loop[0]])
        for step in steps:
            breaches.append(f"{step.where()}: facilities include each other ({names}): {step.path}")
    return breaches


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."),
                        help="the tree to check (default: this repository)")
    root = os.path.abspath(parser.parse_args().root)
    if not os.path.isdir(os.path.join(root, "engine")):
        print(f"check-layering: {root} has no engine/ folder", file=sys.stderr)
        return 2
    breaches = check(root)
    for breach in breaches:
        print(breach, flush=True)
    if breaches:
        print(f"check-layering: {len(breaches)} breach(es) of the layering", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
