"""The figures and portraits of every class, and of the visitors."""
from art.figures.cast import VISITORS, adventurer
from art.figures.dressed import adventurer_files
from art.figures.portraits import adventurer_portraits


def outputs(tables):
    for row in tables["hero"]:
        for gender in (0, 1):
            name = f"hero{row['id']:02}{gender}"
            looks = [adventurer(row["id"], gender, variant) for variant in range(3)]
            yield from adventurer_files("hero_s", name, looks)
            for variant, look in enumerate(looks):
                yield from adventurer_portraits(f"{name}{variant}", look, 2)
    for name, look in VISITORS.items():
        yield from adventurer_files("hero_s", name, [look] * 3)
