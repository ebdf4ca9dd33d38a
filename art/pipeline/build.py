"""Brings an assets folder up to date, doing as little as it can."""
import fcntl
import json
import os

from art.pipeline import cache, png
from art.pipeline.errors import ArtError, run
from art.pipeline.sources import Sources

STATE_FILE = ".art-state.json"
SEARCHED_FOLDERS = ("common/", "ccb/")  # looked in only after the root


def build(tables_program, packer, out):
    png.use_packer(packer)
    out.mkdir(parents=True, exist_ok=True)
    with open(out / ".art-lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        before = _read_json(out / STATE_FILE) or {}
        tables = _read_tables(tables_program, before.get("tables"))
        wanted = merge(_listings(tables and tables["key"]))
        changes = synchronise(out, before.get("files", {}), wanted)
        cache.write_whole(out / STATE_FILE, json.dumps({"tables": tables, "files": wanted}).encode())
    if changes:
        print(f"art: {changes} of {len(wanted)} files changed")


def _read_json(file):
    try:
        return json.loads(file.read_bytes())
    except (OSError, ValueError):
        return None


def _read_tables(program, known):
    """Files the program's output in the cache, running it only if it has been rebuilt."""
    if not program.exists():
        return None
    stamp = program.stat().st_mtime_ns
    if known and known["stamp"] == stamp and cache.entry(known["key"]).exists():
        return known
    printed = run([str(program.resolve())])
    key = cache.digest(printed)
    cache.store(key, printed)
    return {"stamp": stamp, "key": key}


def _listings(tables_key):
    """Every drawing module's (name, key) pairs, with all those keys present in the cache."""
    sources = Sources()
    listings, changed, keys = {}, {}, {}
    for module, wants_tables in sources.drawing_modules().items():
        if wants_tables and not tables_key:
            print(f"art: {module} waits for brackenholt-tables to be built")
            continue
        its_tables = tables_key if wants_tables else None
        keys[module] = cache.digest(sources.fingerprint(module), its_tables)
        listings[module] = _read_json(cache.entry(keys[module]))
        if listings[module] is None or not cache.holds_all(key for _, key in listings[module]):
            changed[module] = its_tables
    if changed:
        from art.pipeline.make import run_modules  # slow to import, and seldom needed

        for module, listing in run_modules(changed).items():
            cache.store(keys[module], json.dumps(listing).encode())
            listings[module] = listing
    return listings


def merge(listings):
    """Joins the modules' listings into {name: key}, refusing a name that is given twice."""
    files, makers, clashes = {}, {}, []
    for module, listing in listings.items():
        for name, key in listing:
            if name in files:
                clashes.append(f"{name} is made by both {makers[name]} and {module}")
            files[name], makers[name] = key, module
    for name, module in makers.items():
        bare = name.rpartition("/")[2]
        if name.startswith(SEARCHED_FOLDERS) and bare in files:
            clashes.append(f"{name} of {module} is hidden by {bare} of {makers[bare]}")
    if clashes:
        raise ArtError("\n".join(clashes))
    return files


def synchronise(out, present, wanted):
    """Places what is new or changed and removes what we made earlier and no longer make."""
    stale = present.keys() - wanted.keys()
    for name in stale:
        (out / name).unlink(missing_ok=True)
    fresh = [name for name, key in wanted.items() if present.get(name) != key or not os.path.exists(f"{out}/{name}")]
    for name in fresh:
        cache.place(wanted[name], out / name)
    return len(stale) + len(fresh)
