"""Runs drawing modules, then makes those of their outputs that the cache lacks, all in parallel."""
import importlib
import json
import os
import threading
from concurrent.futures import ProcessPoolExecutor, ThreadPoolExecutor, as_completed

from art.pipeline import cache
from art.pipeline.errors import ArtError


def job_count():
    """ART_JOBS, else the build's own count of jobs, else every core."""
    return int(os.environ.get("ART_JOBS") or os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL") or os.cpu_count() or 1)


def _draw(module, tables_key):
    """Returns a module's (name, key) pairs and the outputs that still have to be made, by key."""
    arguments = [json.loads(cache.entry(tables_key).read_bytes())] if tables_key else []
    listing, missing = [], {}
    for output in importlib.import_module(module).outputs(*arguments):
        key = cache.digest(output.recipe)
        listing.append((output.name, key))
        if not cache.entry(key).exists():
            missing[key] = output
    return listing, missing


def _make(key, output):
    if cache.entry(key).exists():  # another checkout got there first
        return
    try:
        cache.store(key, output.recipe.make())
    except ArtError as error:
        raise ArtError(f"{output.name}: {error}") from None


def run_modules(modules):
    """Takes {module: cache key of the tables, or None}; returns {module: [(name, key)]}."""
    listings, making = {}, {}
    # The painters and the makers share the jobs: each takes one of them while it works, so that
    # the art keeps to its count of jobs, where each pool took as many and together twice that.
    jobs = threading.BoundedSemaphore(job_count())

    def start(pool, work, *arguments):
        jobs.acquire()
        started = pool.submit(work, *arguments)
        started.add_done_callback(lambda _: jobs.release())
        return started

    with ProcessPoolExecutor(min(job_count(), len(modules))) as painters, ThreadPoolExecutor(job_count()) as makers:
        drawing = {start(painters, _draw, module, tables): module for module, tables in modules.items()}
        for done in as_completed(drawing):
            listings[drawing[done]], missing = done.result()
            for key in missing.keys() - making.keys():
                making[key] = start(makers, _make, key, missing[key])
        for made in making.values():
            made.result()
    return listings
