"""The tools written in Python have no .py name to import them by: a test loads one from its file."""

import importlib.machinery
import importlib.util
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent.parent


def load_tool(file_name, module_name):
    """tools/FILE_NAME, loaded as a module named MODULE_NAME."""
    loader = importlib.machinery.SourceFileLoader(module_name, str(ROOT / "tools" / file_name))
    module = importlib.util.module_from_spec(importlib.util.spec_from_loader(loader.name, loader))
    loader.exec_module(module)
    return module
