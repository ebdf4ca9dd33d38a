"""The art build: what it reruns, what it refuses, and what it tells the engine."""
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
ART = ROOT / "art"
PACKER = os.environ.get("BRACKENHOLT_PNGPACK") or str(ROOT / "build" / "brackenholt-pngpack")
IMPORTS = "from art.lib.output import *\n"
# A drawing of 20 by 10 points whose rows rsvg stores with every kind of filter but None.
BODY = '<circle cx="10" cy="5" r="9" fill="#c63" stroke="#18e" stroke-width="2"/><path d="M0 0 L20 10" stroke="#fe4"/>'
# The same at two pixels to a point, as a file.
SVG = f'<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"><g transform="scale(2)">{BODY}</g></svg>'



def rows_filtered(png):
    """How many rows of a 40 by 20 RGBA picture are stored filtered."""
    stream = zlib.decompressobj().decompress(png[png.index(b"IDAT") + 4 :])
    assert len(stream) == 20 * (40 * 4 + 1)
    return sum(1 for kind in stream[:: 40 * 4 + 1] if kind)


class PipelineTest(unittest.TestCase):
    """Each test has a copy of the pipeline with no drawing modules, and an empty cache."""

    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.assets = self.root / "assets"
        for folder in ("lib", "pipeline"):
            shutil.copytree(ART / folder, self.root / "art" / folder)
        for file in ("__init__.py", "__main__.py", "package-lock.json"):
            shutil.copy(ART / file, self.root / "art")
        shutil.copytree(ROOT / "tools" / "pngpack", self.root / "tools" / "pngpack")

    def write(self, name, source):
        (self.root / "art" / name).write_text(IMPORTS + source)

    def build(self, out="assets"):
        return subprocess.run(
            [sys.executable, "-B", "-m", "art", "build", "--out", out, "--pngpack", PACKER],
            cwd=self.root,
            text=True,
            capture_output=True,
            env={**os.environ, "XDG_CACHE_HOME": str(self.root / "cache")},
        )

    def test_reruns_only_what_a_change_reaches_and_removes_what_is_no_longer_made(self):
        self.write("words.py", "WORD = 'old'")
        self.write("sign.py", "from .words import WORD\ndef outputs():\n yield data_file(WORD, WORD)")
        self.write("other.py", "def outputs():\n print('other ran')\n yield data_file('other', '')")
        self.assertIn("other ran", self.build().stdout)
        self.assertEqual(self.build().stdout, "")

        self.write("words.py", "WORD = 'new'")
        self.assertNotIn("other ran", self.build().stdout)
        self.assertEqual((self.assets / "new").read_text(), "new")
        self.assertFalse((self.assets / "old").exists())

        self.assertNotIn("other ran", self.build("second").stdout)
        self.assertTrue((self.root / "second/other").exists())

        shutil.rmtree(self.root / "cache")
        (self.assets / "other").unlink()
        self.build()
        self.assertTrue((self.assets / "other").exists())

    def test_follows_the_tables(self):
        self.write("items.py", "def outputs(tables):\n yield json_file('items', tables['Item'])")
        self.assertIn("waits", self.build().stdout)
        program = self.root / "brackenholt-tables"
        for rows in ("[1]", "[1,2]"):
            program.write_text(f"#!/bin/sh\necho '{{\"Item\": {rows}}}'")
            program.chmod(0o755)
            self.build()
            self.assertEqual((self.assets / "items").read_text(), rows)

    def test_fails_and_names_the_culprit(self):
        self.write("first.py", "def outputs():\n yield data_file('a.png', '')")
        for output, complaint in (
            ("data_file('a.png', '')", "made by both"),
            ("in_language('en', data_file('a.png', ''))", "hidden by a.png"),
            ("picture('b.png', 2, 2, '<g')", "b.png: rsvg-convert failed"),
        ):
            with self.subTest(complaint):
                self.write("second.py", f"def outputs():\n yield {output}")
                done = self.build()
                self.assertEqual(done.returncode, 1)
                self.assertIn(complaint, done.stderr)

    def test_pictures_carry_density_and_insets(self):
        self.write("panel.py", f"def outputs():\n yield picture('a.png', 20, 10, {BODY!r}, (1, 2, 3, 4), density=2)")
        self.build()
        png = (self.assets / "a.png").read_bytes()
        self.assertEqual(struct.unpack_from(">II", png, 16), (40, 20))
        self.assertIn(b"pHYs" + struct.pack(">IIB", 5670, 5670, 1), png)
        self.assertIn(b"tEXtinsets\x001 2 3 4", png)
        self.assertEqual(rows_filtered(png), 0)

    def test_a_picture_that_commands_make_is_packed_and_other_files_are_kept(self):
        rasterise = [["rsvg-convert", "-o", "a.png", "a.svg"]]
        copy = [["cp", "b.svg", "b.txt"]]
        self.write(
            "made.py",
            f"def outputs():\n yield command_output('a.png', {rasterise!r}, {{'a.svg': {SVG.encode()!r}}}, 'a.png')\n"
            f" yield command_output('b.txt', {copy!r}, {{'b.svg': b'<svg/>'}}, 'b.txt')",
        )
        self.build()
        self.assertEqual(rows_filtered((self.assets / "a.png").read_bytes()), 0)
        self.assertEqual((self.assets / "b.txt").read_bytes(), b"<svg/>")

    def test_remakes_the_pictures_when_the_packer_changes(self):
        self.write("panel.py", "def outputs():\n yield picture('a.png', 2, 2, '')")
        self.assertEqual(self.build().stdout, "art: 1 of 1 files changed\n")
        with open(self.root / "tools" / "pngpack" / "main.cpp", "a") as source:
            source.write("// changed\n")
        self.assertEqual(self.build().stdout, "art: 1 of 1 files changed\n")
        self.assertEqual(self.build().stdout, "")
