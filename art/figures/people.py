"""The rig of everything that walks on two legs, and its nine actions."""
from dataclasses import dataclass
from typing import Callable

from art.figures import clothes, heads
from art.figures.pen import WHITE, glow, patch, put, star
from art.figures.rig import Action, between, hop, keys, standing_rig, wave
from art.figures.weapons import GRADES, WEAPONS, arrow, shield
from art.lib.colour import GOLD

# At this many points to a drawing unit, the tallest hat stays under the name label at scale 0.26.
ADVENTURER_UNIT = 5.3


@dataclass(frozen=True)
class Look:
    """How one person looks. `extras` names beards, wings, scarves and the like."""

    garb: str = "tunic"
    coat: str = "#c8503c"
    trim: str = GOLD
    metal: str = ""
    cape: str = ""
    hat: str = ""
    hat_colour: str = "#c8503c"
    hairdo: str = "tousled"
    hair: str = "#9a5a34"
    eyes: str = "#4f9bd9"
    skin: str = "#ffd9b3"
    mood: str = "calm"
    female: bool = False
    weapon: str = ""
    # "buckler", "shield" or "dagger"
    offhand: str = ""
    extras: tuple = ()
    # Draws a head that is not human: look -> (head, open eyes, shut eyes).
    head: Callable | None = None
    # Held instead of a weapon, in every action.
    prop: str = ""


def _offhand(look, grade):
    if look.offhand == "dagger":
        return put(0, 0, WEAPONS["dagger"][0](grade), 115, 0.85)
    return put(1, -2, shield(grade, look.coat, look.offhand == "shield")) if look.offhand else ""


def _effect(strike, grade):
    """The flash that is shown for an instant when the blow lands."""
    if strike == "shoot":
        return arrow()
    if strike == "cast":
        return glow(0, 0, 22, grade.jewel, 0.7) + star(0, 0, 20, WHITE, 8, 0.22, alpha=0.9)
    if strike == "stab":
        return patch("M-24 -5L26 0L-24 5L-12 0", WHITE, 0.85) + star(22, 0, 11, "#fff3b8")
    return patch("M-22 -52Q44 -28 8 34Q22 -18 -22 -52", "#cdf0ff", 0.75) + patch(
        "M-12 -46Q42 -24 8 34Q32 -20 -12 -46", WHITE
    )


def _add_head(rig, look):
    if look.head:
        skull, open_eyes, shut_eyes = look.head(look)
        rig.slot("face", "head", skull)
        rig.slot("eyes", "eyes", put(0, -heads.EYE_LINE, open_eyes))
        rig.slot("wince", "head", shut_eyes, 0)
        # Without hair under it, a crown sits lower.
        rig.slot("hair", "head", put(0, 7 if look.hat == "crown" else 0, heads.hat(look)) + heads.above_hair(look))
        return
    rig.slot("face", "head", heads.face(look))
    rig.slot("mouth", "head", heads.mouth(look))
    rig.slot("eyes", "eyes", heads.eyes(look))
    rig.slot("wince", "head", heads.wince(), 0)
    rig.slot(
        "hair",
        "head",
        heads.under_hair(look) + heads.hair(look) + heads.ear(look) + heads.hat(look) + heads.above_hair(look),
    )


def person(look, rank=1):
    """A person with a weapon of the given grade."""
    grade = GRADES[rank]
    draw_weapon, strike = WEAPONS.get(look.weapon, (lambda _: look.prop, "slash"))
    weapon = draw_weapon(grade)
    rig = standing_rig(25)
    rig.unit = ADVENTURER_UNIT
    rig.bone("body", "figure", 0, -24)
    rig.bone("head", "body", 0, -31)
    rig.bone("eyes", "head", 0, heads.EYE_LINE)
    rig.bone("arm", "body", *((15, -22) if strike == "shoot" or look.head else (10, -26)))
    rig.bone("hand", "arm", 0, 17)
    # A monster holds its weapon further out, clear of its snout.
    rig.bone("weapon", "hand", turn=16 if look.head and strike != "shoot" else 0)

    rig.part("farWing", "body", 8, -22, clothes.wing(look), 8, -0.8)
    rig.part("wing", "body", -10, -20, clothes.wing(look), -8)
    rig.part("tail", "body", -10, 0, clothes.tail(look))
    rig.part("cape", "body", -2, -31, clothes.cape(look))
    rig.part("backHair", "head", 0, -40, "" if look.head else put(0, 40, heads.back_hair(look)))
    stowed_x, stowed_y, stowed_turn = (-27, -30, 160) if strike == "slash" else (-18, -20, -30)
    rig.part("stowed", "body", stowed_x, stowed_y, weapon if look.weapon else "", stowed_turn, 0.8, 0)
    rig.slot("arm", "arm", clothes.arm(look))
    rig.part("farLeg", "figure", 6, -24, clothes.leg(look))
    rig.part("leg", "figure", -6, -24, clothes.leg(look))
    rig.slot("body", "body", clothes.torso(look))

    def add_weapon():
        rig.slot("weapon", "weapon", weapon)
        rig.slot("hand", "hand", clothes.hand(look))

    # A blade or bow passes behind the head; a staff is held in front of the hat's brim.
    swung = strike in ("slash", "shoot") and not look.prop and not look.head
    if swung:
        add_weapon()
    _add_head(rig, look)
    if not swung:
        add_weapon()
    rig.part("nearArm", "body", -11, -25, clothes.arm(look) + put(0, 17, clothes.hand(look)))
    rig.part("offhand", "nearArm", 0, 16, _offhand(look, grade))
    rig.part(
        "effect", "figure", 58, -78 if strike == "cast" else -46, _effect(strike, grade) if look.weapon else "", alpha=0
    )
    rig.actions = _actions(strike, bool(look.prop))
    return rig


ARM_READY = -68
_WEAPON_READY = {"slash": 96, "stab": 112, "cast": 82, "shoot": 86}
BLINK = keys((0.78, 1), (0.83, 0.1), (0.88, 1))
_UNARMED = {"weapon.alpha": 0, "offhand.alpha": 0, "stowed.alpha": 1}
_BREATHING = {
    "body.y": wave(0.7, middle=0.5),
    "head.turn": wave(1.6, 0.15),
    "head.y": wave(0.5, -0.1),
    "eyes.sy": BLINK,
    "cape.turn": wave(3, 0.3),
    "backHair.turn": wave(2, 0.35),
    "tail.turn": wave(10),
    "wing.turn": wave(7),
    "farWing.turn": wave(-7),
    "nearArm.turn": wave(3, middle=10),
    "arm.turn": wave(-3, middle=-16),
}
_WALKING = {
    "figure.y": lambda t: -3.2 * abs(wave(1, 0.25)(t)),
    "body.turn": wave(1.5, beats=2, middle=3),
    "head.turn": wave(2, 0.2, -2, 2),
    "leg.turn": wave(34),
    "farLeg.turn": wave(-34),
    "leg.y": lambda t: min(0, wave(3, 0.25)(t)),
    "farLeg.y": lambda t: min(0, wave(-3, 0.25)(t)),
    "nearArm.turn": wave(-34, middle=4),
    "arm.turn": wave(32, middle=-14),
    "cape.turn": wave(5, 0.1, 12, 2),
    "backHair.turn": wave(3, 0.3, 3, 2),
    "tail.turn": wave(14, beats=2),
    "wing.turn": wave(10),
    "farWing.turn": wave(-10),
}


def wincing(start, end):
    return {
        "wince.alpha": between(start, end),
        "eyes.alpha": between(start, end, 0, 1),
        "mouth.alpha": between(start, end, 0, 1),
    }


def blow(rest, drawn, struck):
    """The timing of every attack: draw back, strike fast, hold, recover."""
    return keys((0, rest), (0.32, drawn), (0.46, struck), (0.66, struck), (1, rest))


FLASH = keys((0.36, 0), (0.44, 1), (0.58, 1), (0.72, 0))


def _attack(strike):
    ready = _WEAPON_READY[strike]
    lunge = {
        "figure.x": blow(0, -7, 24),
        "shadow.x": blow(0, -7, 24),
        "body.turn": blow(0, -12, 15),
        "head.turn": blow(0, -4, -5),
        "leg.turn": blow(0, -8, 34),
        "farLeg.turn": blow(0, -16, -28),
        "figure.y": blow(0, 0, 2),
        "cape.turn": blow(0, -4, 30),
        "backHair.turn": blow(0, -4, 9),
        "nearArm.turn": blow(4, -30, 50),
        "wing.turn": blow(0, 20, -20),
        "farWing.turn": blow(0, -20, 20),
        "tail.turn": blow(0, -20, 25),
        "effect.alpha": FLASH,
    }
    planted = lunge | {
        "figure.x": blow(0, -4, 6),
        "shadow.x": blow(0, -4, 6),
        "leg.turn": blow(0, 4, 16),
        "farLeg.turn": blow(0, -8, -14),
        "figure.y": 0,
    }
    swell = keys((0.36, 0.3), (0.7, 1.4))
    return Action(
        0.7,
        {
            "slash": lunge
            | {
                "arm.turn": blow(ARM_READY, -135, -60),
                "weapon.turn": blow(ready, 140, 150),
                "arm.x": blow(0, 9, 0),
                "arm.y": blow(0, -8, 0),
            },
            "stab": lunge
            | {
                "arm.turn": blow(ARM_READY, 10, -104),
                "weapon.turn": blow(ready, 85, 178),
                "effect.x": keys((0.36, -8), (0.7, 22)),
            },
            "cast": planted
            | {
                "arm.turn": blow(ARM_READY, -112, -92),
                "weapon.turn": blow(ready, 122, 112),
                "body.turn": blow(0, -9, 10),
                "figure.y": blow(0, -6, 0),
                "effect.sx": swell,
                "effect.sy": swell,
                "effect.x": keys((0.4, 2), (0.75, 22)),
                "effect.turn": keys((0.3, 0), (0.8, 90)),
            },
            "shoot": planted
            | {
                "arm.turn": blow(ARM_READY, -88, -92),
                "weapon.turn": blow(ready, 92, 92),
                "weapon.sx": blow(1, 1.4, 0.9),
                "arm.x": blow(0, 8, 8),
                "body.turn": blow(0, -6, 2),
                "nearArm.turn": blow(4, -85, 30),
                "effect.y": -6,
                "effect.x": keys((0, -22), (0.34, -32), (0.7, 70)),
                "effect.alpha": keys((0.05, 0), (0.15, 1), (0.58, 1), (0.68, 0)),
            },
        }[strike],
        30,
    )


def recoil(size):
    return keys((0, 0), (0.2, size), (0.5, size * 0.7), (1, 0))


def _actions(strike, holds_prop):
    ready = _WEAPON_READY[strike]
    armed = {
        "arm.turn": wave(3, middle=ARM_READY),
        "weapon.turn": wave(-2, 0.1, ready),
        "nearArm.turn": wave(3, middle=4),
    }
    at_ease = armed | {"weapon.turn": 8 - ARM_READY} if holds_prop else _UNARMED
    stand, walk = Action(2.4, _BREATHING, 36), Action(0.64, _WALKING, 16)
    fall = keys((0, 0), (0.2, -14), (0.55, -88), (0.68, -79), (0.8, -86))
    cheer = keys((0, 0), (0.2, 1), (0.85, 1), (1, 0))
    return {
        "stand": stand.plus(at_ease),
        "zhanli": stand.plus(
            at_ease
            | {
                "head.turn": wave(4, 0.15),
                "body.turn": wave(1.5),
                "nearArm.turn": keys((0.1, 10), (0.25, 62), (0.33, 42), (0.41, 62), (0.6, 10)),
            }
        ),
        "standwithweapon": Action(1.8, _BREATHING | armed | {"leg.turn": 8, "farLeg.turn": -8}, 30),
        "walk": walk.plus(at_ease),
        "walkweapon": walk.plus(armed | {"arm.turn": wave(7, middle=ARM_READY), "nearArm.turn": wave(-16, middle=4)}),
        "attack": _attack(strike),
        "hurt": Action(
            0.45,
            armed
            | wincing(0.04, 0.8)
            | {
                "figure.x": recoil(-13),
                "shadow.x": recoil(-13),
                "body.turn": recoil(-17),
                "head.turn": recoil(-12),
                "farLeg.turn": recoil(-28),
                "nearArm.turn": recoil(55),
                "cape.turn": recoil(-12),
                "backHair.turn": recoil(-8),
            },
            16,
        ),
        "death": Action(
            0.9,
            armed
            | wincing(0, 1)
            | {
                "figure.turn": fall,
                "figure.y": keys((0, 0), (0.28, -18), (0.55, -16), (0.68, -21), (0.8, -16)),
                "figure.x": keys((0, 0), (0.6, 26)),
                "shadow.sx": keys((0.2, 1), (0.6, 2.1)),
                "shadow.x": keys((0.2, 0), (0.6, -24)),
                "head.turn": keys((0, 0), (0.3, -14), (0.7, 14)),
                "farLeg.turn": keys((0, 0), (0.4, -50), (0.8, -12)),
                "leg.turn": keys((0.1, 0), (0.5, -30), (0.8, 12)),
                "arm.turn": keys((0, ARM_READY), (0.4, -130), (0.8, -20)),
                "nearArm.turn": keys((0, 0), (0.4, 70), (0.8, 20)),
                "weapon.turn": keys((0, ready), (0.8, 175)),
                "cape.turn": keys((0, 0), (0.7, -22)),
            },
        ),
        "levelup": Action(
            1.3,
            {
                "figure.y": hop(-20, 2),
                "shadow.sx": hop(-0.25, 2, 1),
                "arm.turn": lambda t: ARM_READY - 48 * cheer(t),
                "weapon.turn": lambda t: ready + (138 - ready) * cheer(t),
                "nearArm.turn": lambda t: 4 + 110 * cheer(t),
                "head.turn": hop(-8, 2),
                "leg.turn": hop(32, 2),
                "farLeg.turn": hop(-22, 2),
                "cape.turn": hop(24, 2),
                "backHair.turn": hop(7, 2),
                "wing.turn": wave(22, beats=2),
                "farWing.turn": wave(-22, beats=2),
            },
            32,
        ),
    }
