"""The little chases that run in the corner while a battle loads."""
from art.figures.bestiary import monster
from art.figures.cast import adventurer
from art.figures.export import Figure
from art.figures.people import person
from art.figures.rig import Action, Rig

_SECONDS = 6
# The running is this much quicker than a walk.
_HURRY = 1.5


def _chase(behind, ahead):
    rig, channels = Rig(), {}
    for prefix, runner, x in (("behind_", behind, -65), ("ahead_", ahead, 70)):
        runner.bones["root"].scale_x = 1
        channels |= rig.adopt(prefix, runner, "walkweapon", _SECONDS * _HURRY, x, -30)
    rig.actions["animation"] = Action(_SECONDS, channels, _SECONDS * 30)
    return rig


def outputs():
    chases = (
        (person(adventurer(2, 0, 0), 2), monster(1002)),
        (monster(1006), person(adventurer(3, 1, 1), 2)),
        (person(adventurer(52, 1, 0), 2), monster(1003)),
    )
    for number, runners in enumerate(chases, 1):
        yield from Figure(_chase(*runners)).files(f"jiazai{number}", 2)
