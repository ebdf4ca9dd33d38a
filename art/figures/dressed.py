"""An adventurer's figure with all its skins, and its two atlases."""
from art.figures.export import Figure
from art.figures.people import person
from art.figures.weapons import GRADES

# Pixels to a drawing unit. The map's atlas has bolder outlines, which would fade away at that size.
NEAR_DENSITY = 2.5
MAP_DENSITY = 0.75
MAP_BOLDER = 0.7


def adventurer_files(folder, name, looks):
    """Skins are the letter of a look and the grade of a weapon. Grade 0 is dressed as grade 1."""
    rigs = {look: {rank: person(look, rank) for rank in GRADES} for look in dict.fromkeys(looks)}
    skins = {f"{letter}{rank}": rigs[look][max(rank, 1)] for letter, look in zip("ABC", looks) for rank in (0, *GRADES)}
    figure = Figure(skins["A1"], skins)
    yield figure.skeleton_file(f"{folder}/{name}.json")
    yield from figure.atlas_files(f"{folder}/03/{name}.atlas", NEAR_DENSITY)
    yield from figure.atlas_files(f"{folder}/009/{name}.atlas", MAP_DENSITY, MAP_BOLDER)
