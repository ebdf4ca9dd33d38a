"""The actions of monsters that do not walk upright. Each family adds what its own limbs do."""
from art.figures.people import BLINK, FLASH, blow, recoil, wincing
from art.figures.rig import Action, hop, keys, wave

# Ways to die.
SINK = {
    "figure.sy": keys((0, 1), (0.15, 1.15), (0.55, 0.3), (0.68, 0.42), (0.8, 0.32)),
    "figure.sx": keys((0, 1), (0.15, 0.9), (0.55, 1.4)),
}
TOPPLE = {
    "figure.turn": keys((0, 0), (0.2, -10), (0.58, -84), (0.7, -76), (0.82, -82)),
    "figure.x": keys((0, 0), (0.6, 26)),
    "figure.y": keys((0, 0), (0.6, -14)),
    "shadow.sx": keys((0.2, 1), (0.6, 1.5)),
    "shadow.x": keys((0.2, 0), (0.6, -20)),
}


def belly_up(height):
    """Flips over backward. `height` is how far the figure's origin then lies above the ground."""
    return {
        "figure.turn": keys((0.05, 0), (0.55, -180)),
        "figure.y": keys((0, 0), (0.35, -height - 16), (0.58, -height), (0.7, -height - 6), (0.82, -height)),
    }


def creature_actions(idle, walk, attack, death, idle_seconds=1.8, walk_seconds=0.7, lunge=30):
    stand = Action(idle_seconds, {"eyes.sy": BLINK if idle_seconds > 1.5 else 1} | idle)
    dash = blow(0, -lunge / 3, lunge)
    return {
        "stand": stand,
        "standwithweapon": stand,
        "walkweapon": Action(walk_seconds, idle | walk, 16),
        "attack": Action(0.7, idle | {"figure.x": dash, "shadow.x": dash, "effect.alpha": FLASH} | attack, 30),
        "hurt": Action(
            0.45,
            wincing(0.04, 0.8)
            | {
                "figure.x": recoil(-14),
                "shadow.x": recoil(-14),
                "figure.turn": recoil(-9),
                "head.turn": recoil(-18),
                "figure.sx": keys((0, 1), (0.2, 0.86), (0.6, 1.05), (1, 1)),
                "wing.turn": recoil(25),
                "jaw.turn": recoil(18),
            },
            16,
        ),
        "death": Action(0.9, wincing(0, 1) | death),
        "levelup": Action(1.2, idle | {"figure.y": hop(-18, 2), "head.turn": hop(-18, 2), "jaw.turn": hop(25, 2)}),
    }


def flapping(size, beats=1):
    return {
        "wing.turn": wave(size, beats=beats),
        "farWing.turn": wave(-size, beats=beats),
        "wing.sy": wave(0.25, 0.05, 0.85, beats),
        "farWing.sy": wave(0.25, 0.05, 0.85, beats),
    }


def trotting(size):
    return {
        "leg0.turn": wave(size),
        "leg1.turn": wave(-size),
        "leg2.turn": wave(-size),
        "leg3.turn": wave(size),
        "body.y": wave(1.6, beats=2),
        "head.turn": wave(3, 0.2, beats=2),
    }
