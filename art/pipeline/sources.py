"""The package's source files: which of them draw, and what each depends on."""
import re
from pathlib import Path

from art.pipeline import cache, png

PACKAGE = Path(__file__).resolve().parent.parent
ICON_LOCK = PACKAGE / "package-lock.json"

_ENTRY = re.compile(r"^def outputs\((\w*)\)", re.MULTILINE)
_IMPORT = re.compile(r"^\s*(?:from ([\w.]+) import (\([^)]*\)|.*)|import (art[\w.]*))", re.MULTILINE)


class Sources:
    """The text of every module of a package, by dotted name."""

    def __init__(self, package=PACKAGE):
        self._texts = {}
        self._imports = {}
        for file in sorted(package.rglob("*.py")):
            parts = file.relative_to(package.parent).with_suffix("").parts
            name = ".".join(parts[:-1] if parts[-1] == "__init__" else parts)
            self._texts[name] = file.read_text(encoding="utf-8")
            self._imports[name] = set(_imported_names(self._texts[name], parts))

    def drawing_modules(self):
        """Maps each module that defines `outputs` to whether it wants the tables."""
        entries = {name: _ENTRY.search(text) for name, text in self._texts.items()}
        return {name: bool(entry[1]) for name, entry in entries.items() if entry}

    def fingerprint(self, module):
        """Changes whenever the module or anything it imports, however indirectly, does, or the PNG packer."""
        reached, waiting = set(), [module]
        while waiting:
            name = waiting.pop()
            if name in self._texts and name not in reached:
                reached.add(name)
                waiting += [*self._imports[name], name.rpartition(".")[0]]
        texts = [self._texts[name].encode() for name in sorted(reached)]
        return cache.digest(module, ICON_LOCK.read_bytes(), png.PACKING, *texts)


def _imported_names(text, importer):
    """Every dotted name that the import statements may mean; those that are no module do no harm."""
    for origin, names, plain in _IMPORT.findall(text):
        relative = origin.lstrip(".")
        if relative != origin:
            origin = ".".join([*importer[: len(relative) - len(origin)], relative]).rstrip(".")
        yield plain or origin
        yield from (f"{origin}.{name}" for name in re.findall(r"\w+", names))
