"""The actions of monsters that do not walk upright. Each family adds what its own limbs do."""
from art.figures.people import BLINK, FLASH, blow, recoil, wincing
from art.figures.rig import Action, hop, keys, wave

# Ways to die.
SINK = {"figure.sy": keys((0, 1), (.15, 1.15), (.55, .3), (.68, .42), (.8, .32)), "figure.sx": keys((0, 1), (.15, .9), (.55, 1.4))}
TOPPLE = {"figure.turn": keys((0, 0), (.2, -10), (.58, -84), (.7, -76), (.82, -82)), "figure.x": keys((0, 0), (.6, 26)),
          "figure.y": keys((0, 0), (.6, -14)), "shadow.sx": keys((.2, 1), (.6, 1.5)), "shadow.x": keys((.2, 0), (.6, -20))}


def belly_up(height):
    """Flips over backward. `height` is how far the figure's origin then lies above the ground."""
    return {"figure.turn": keys((.05, 0), (.55, -180)), "figure.y": keys((0, 0), (.35, -height - 16), (.58, -height), (.7, -height - 6), (.82, -height))}


def creature_actions(idle, walk, attack, death, idle_seconds=1.8, walk_seconds=.7, lunge=30):
    stand = Action(idle_seconds, {"eyes.sy": BLINK if idle_seconds > 1.5 else 1} | idle)
    dash = blow(0, -lunge / 3, lunge)
    return {
        "stand": stand,
        "standwithweapon": stand,
        "walkweapon": Action(walk_seconds, idle | walk, 16),
        "attack": Action(.7, idle | {"figure.x": dash, "shadow.x": dash, "effect.alpha": FLASH} | attack, 30),
        "hurt": Action(.45, wincing(.04, .8) | {
            "figure.x": recoil(-14), "shadow.x": recoil(-14), "figure.turn": recoil(-9), "head.turn": recoil(-18),
            "figure.sx": keys((0, 1), (.2, .86), (.6, 1.05), (1, 1)), "wing.turn": recoil(25), "jaw.turn": recoil(18)}, 16),
        "death": Action(.9, wincing(0, 1) | death),
        "levelup": Action(1.2, idle | {"figure.y": hop(-18, 2), "head.turn": hop(-18, 2), "jaw.turn": hop(25, 2)}),
    }


def flapping(size, beats=1):
    return {"wing.turn": wave(size, beats=beats), "farWing.turn": wave(-size, beats=beats),
            "wing.sy": wave(.25, .05, .85, beats), "farWing.sy": wave(.25, .05, .85, beats)}


def trotting(size):
    return {"leg0.turn": wave(size), "leg1.turn": wave(-size), "leg2.turn": wave(-size), "leg3.turn": wave(size),
            "body.y": wave(1.6, beats=2), "head.turn": wave(3, .2, beats=2)}
