"""Finished work, filed under a hash of what it was made from and shared by all checkouts."""
import hashlib
import os
import tempfile
from pathlib import Path


def root():
    return Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "brackenholt"


def digest(*parts):
    """A key for a sequence of strings, numbers, bytes and containers of them."""
    result = hashlib.blake2b(digest_size=16)
    for part in parts:
        data = part if isinstance(part, bytes) else repr(part).encode()
        result.update(b"%d:" % len(data) + data)
    return result.hexdigest()


def entry(key):
    return root() / "art" / key[:2] / key


def holds_all(keys):
    folder = root() / "art"
    return all(os.path.exists(f"{folder}/{key[:2]}/{key}") for key in keys)


def store(key, data):
    write_whole(entry(key), data)


def write_whole(file, data):
    """Writes by renaming, so that a concurrent run sees all of the file or none of it."""
    file.parent.mkdir(parents=True, exist_ok=True)
    handle, draft = tempfile.mkstemp(dir=file.parent, prefix=".draft")
    with os.fdopen(handle, "wb") as stream:
        stream.write(data)
    os.chmod(draft, 0o644)
    os.replace(draft, file)


def place(key, file):
    """Makes `file` hold an entry: by a hard link where possible, else by a copy."""
    file.parent.mkdir(parents=True, exist_ok=True)
    file.unlink(missing_ok=True)
    try:
        os.link(entry(key), file)
    except OSError:
        write_whole(file, entry(key).read_bytes())
