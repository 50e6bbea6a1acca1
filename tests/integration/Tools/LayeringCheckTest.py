"""tools/check-layering.py on small trees: one that keeps every rule, and
one breach of each rule planted in it, each reported by file, line and rule."""

import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "check-layering.py")

# A tree that keeps the rules: game code over public engine headers, each
# library in its own facility, render over platform, geometry under both
# render and physics.
CLEAN_TREE = {
    "engine/platform/SdlWindow.cpp": '#include <SDL.h>\n#include <glad/gl.h>\n#include "engine/platform/Window.h"\n',
    "engine/platform/Window.h": "#pragma once\n",
    "engine/geometry/Mesh.h": '#include "engine/math/Bounds.h"\n',
    "engine/math/Bounds.h": "#include <glm/glm.hpp>\n",
    "engine/render/Renderer.cpp": '#include <stb_image_write.h>\n#include "engine/geometry/Mesh.h"\n'
                                  '#include "engine/platform/Window.h"\n#include "engine/render/internal/Batch.h"\n',
    "engine/render/internal/Batch.h": "#include <glad/gl.h>\n",
    "engine/physics/MeshCollider.cpp": '#include <btBulletCollisionCommon.h>\n#include "engine/geometry/Mesh.h"\n',
    "engine/ui/Font.cpp": "#include <ft2build.h>\n#include FT_FREETYPE_H\n",
    "engine/audio/Output.cpp": "#include <AL/al.h>\n#include <vorbis/vorbisfile.h>\n",
    "Scripts/Game/Player.cpp": '#include "Scripts/Game/Player.h"\n#include "engine/render/Renderer.h"\n',
    "Scripts/Game/Player.h": "#include <vector>\n",
    "editor/tool/main.cpp": '#include "Helper.h"\n#include <fmt/format.h>\n',
    "editor/tool/Helper.h": "#pragma once\n",
    "tests/RenderTest.cpp": '#include <SDL2/SDL.h>\n#include "engine/render/internal/Batch.h"\n',
}

# Each breach: the file it is planted in, the line added, and what the report must say.
BREACHES = [
    ("Scripts/Game/Player.cpp", "#include <SDL2/SDL.h>", "game code includes no SDL header"),
    ("Scenes/Title/TitleScene.cpp", "#include <glad/gl.h>", "game code includes no GL header"),
    ("game/main.cpp", "#include <btBulletDynamicsCommon.h>", "game code includes no Bullet header"),
    ("editor/tool/main.cpp", "#include <AL/alc.h>", "game code includes no OpenAL header"),
    ("editor/tool/main.cpp", "#include <imgui/imgui.h>", "game code includes no ImGui header"),
    ("Scripts/Game/Player.h", '#include "stb_image.h"', "game code includes no stb header"),
    ("Scenes/Title/TitleScene.cpp", "#include <ft2build.h>", "game code includes no FreeType header"),
    ("game/main.cpp", "#include <vorbis/codec.h>", "game code includes no Ogg/Vorbis header"),
    ("Scripts/Game/Player.cpp", '#include "engine/render/gl/GLProgram.h"', "game code includes no GL header"),
    ("Scripts/Game/Player.cpp", '#include "engine/render/internal/Batch.h"', "game code includes no engine internals"),
    ("editor/tool/main.cpp", '#include "../../engine/render/internal/Batch.h"', "game code includes no engine internals"),
    ("engine/render/Renderer.cpp", '#include "Scripts/Game/Player.h"', "engine includes nothing above it"),
    ("engine/ui/Font.cpp", '#include "editor/tool/Helper.h"', "engine includes nothing above it"),
    ("engine/ui/Font.cpp", '#include "engine/render/internal/Batch.h"',
     "no facility includes another's internal/: ui includes engine/render/internal/Batch.h"),
    ("engine/input/Keys.cpp", "#include <SDL.h>", "SDL headers only in platform: input includes <SDL.h>"),
    ("engine/render/Renderer.cpp", "#include <imgui_impl_sdl.h>", "ImGui headers only in platform, ui"),
    ("engine/audio/Output.cpp", "#include <LinearMath/btVector3.h>", "Bullet headers only in physics"),
    ("engine/geometry/Mesh.h", '#include "engine/physics/MeshCollider.h"',
     "facilities include each other (geometry -> physics -> geometry)"),
]
# The other side of the loop planted last, reported with it.
LOOP_CLOSED_BY = "engine/physics/MeshCollider.cpp:2: facilities include each other (geometry -> physics -> geometry)"


def write_tree(root, files):
    for path, text in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w") as out:
            out.write(text)


def run_check(root):
    result = subprocess.run([sys.executable, SCRIPT, "--root", root], capture_output=True, text=True)
    return result.returncode, result.stdout


def plant(root, file, line):
    """Adds the line to the file; returns its place ("file:number")."""
    full = os.path.join(root, file)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "a") as out:
        out.write(line + "\n")
    with open(full) as planted:
        return f"{file}:{planted.read().count(chr(10))}"


class LayeringCheckTest(unittest.TestCase):
    def test_a_tree_that_keeps_the_rules_passes(self):
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, CLEAN_TREE)
            code, out = run_check(root)
            self.assertEqual(out, "")
            self.assertEqual(code, 0)

    def test_each_breach_is_reported_where_it_is_and_nothing_else(self):
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, CLEAN_TREE)
            expected = [f"{plant(root, file, line)}: {message}" for file, line, message in BREACHES]
            code, out = run_check(root)
            self.assertEqual(code, 1, out)
            reports = out.splitlines()
            for report in expected + [LOOP_CLOSED_BY]:
                self.assertEqual(sum(r.startswith(report) for r in reports), 1, f"{report}\nin:\n{out}")
            self.assertEqual(len(reports), len(expected) + 1, out)


if __name__ == "__main__":
    unittest.main()
