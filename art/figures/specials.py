"""The figures and portraits of the special adventurers."""
from art.figures.cast import SPECIALS
from art.figures.dressed import adventurer_files
from art.figures.portraits import adventurer_portraits

# The weapon that each quality holds in its portrait.
_WEAPON_GRADES = {3: 3, 4: 5}


def outputs(tables):
    for row in tables["sphero"]:
        look = SPECIALS[row["id"]]
        yield from adventurer_files("sphero_s", f"sphero{row['id']:02}", [look] * 3)
        yield from adventurer_portraits(f"herosp{row['id']:02}", look, _WEAPON_GRADES[row["quality"]])
