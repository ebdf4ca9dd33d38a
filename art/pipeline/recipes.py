"""How an output's bytes are made. Equal recipes give equal bytes, so a recipe's hash is its cache key."""
import tempfile
from pathlib import Path
from typing import NamedTuple

from art.pipeline import png
from art.pipeline.errors import run


class Output(NamedTuple):
    """A file of the assets folder."""

    name: str
    recipe: object


class Literal(NamedTuple):
    data: bytes

    def make(self):
        return self.data


class Raster(NamedTuple):
    svg: str
    density: float
    insets: tuple
    packing: str = png.PACKING

    def make(self):
        return png.pack(png.annotate(run(["rsvg-convert"], self.svg.encode()), self.density, self.insets))


class Commands(NamedTuple):
    """A file that commands leave; a PNG is packed like every other picture."""

    commands: list
    inputs: dict
    result: str
    packing: str = png.PACKING

    def make(self):
        with tempfile.TemporaryDirectory(prefix="brackenholt-art") as folder:
            for name, data in self.inputs.items():
                Path(folder, name).write_bytes(data)
            for command in self.commands:
                run(command, folder=folder)
            data = Path(folder, self.result).read_bytes()
        return png.pack(data) if data.startswith(png.SIGNATURE) else data
