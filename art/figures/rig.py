"""A figure as bones, the drawings that hang on them, and the actions that move them."""
import math
from dataclasses import dataclass, field, replace

from art.figures.pen import dot, put
from art.lib.svg import faded


@dataclass
class Bone:
    parent: str | None
    x: float
    y: float
    turn: float
    scale_x: float
    scale_y: float


@dataclass
class Slot:
    bone: str
    drawing: str
    alpha: float


@dataclass
class Action:
    """Channels map "bone.x", ".y", ".turn", ".sx", ".sy" or "slot.alpha" to a curve over 0 to 1.

    A curve may be a plain number. Moves and turns add to the setup pose and scales multiply it.
    Channels of bones and slots that a figure lacks are ignored, so families share their actions.
    """

    seconds: float
    channels: dict
    samples: int = 24

    def value(self, channel, t, default):
        curve = self.channels.get(channel, default)
        return curve(t) if callable(curve) else curve

    def plus(self, channels):
        return Action(self.seconds, self.channels | channels, self.samples)


def wave(size, phase=0, middle=0, beats=1):
    return lambda t: middle + size * math.sin(2 * math.pi * (t * beats + phase))


def hop(size, beats=1, middle=0):
    return lambda t: middle + size * abs(math.sin(math.pi * t * beats))


def ramp(start, end):
    return lambda t: start + (end - start) * t


def keys(*pairs):
    """Eases through (time, value) pairs and holds the ends."""

    def curve(t):
        if t <= pairs[0][0]:
            return pairs[0][1]
        for (t0, v0), (t1, v1) in zip(pairs, pairs[1:]):
            if t <= t1:
                k = (t - t0) / (t1 - t0)
                return v0 + (v1 - v0) * k * k * (3 - 2 * k)
        return pairs[-1][1]

    return curve


def between(start, end, inside=1, outside=0):
    return lambda t: inside if start <= t <= end else outside


@dataclass
class Rig:
    """Slots are drawn in the order they are added. `unit` is points per drawing unit at scale 1."""

    unit: float = 1
    bones: dict = field(default_factory=lambda: {"root": Bone(None, 0, 0, 0, 1, 1)})
    slots: dict = field(default_factory=dict)
    actions: dict = field(default_factory=dict)

    def bone(self, name, parent, x=0, y=0, turn=0, sx=1, sy=None):
        self.bones[name] = Bone(parent, x, y, turn, sx, abs(sx) if sy is None else sy)

    def slot(self, name, bone, drawing, alpha=1):
        self.slots[name] = Slot(bone, drawing, alpha)

    def part(self, name, parent, x, y, drawing, turn=0, sx=1, alpha=1):
        """A bone with one drawing of the same name."""
        self.bone(name, parent, x, y, turn, sx)
        self.slot(name, name, drawing, alpha)

    def adopt(self, prefix, other, action, seconds, x, y):
        """Takes in a whole figure. Returns the channels that repeat one of its actions for that long."""
        self.bone(prefix, "root", x, y)
        for name, bone in other.bones.items():
            self.bones[prefix + name] = replace(bone, parent=prefix + (bone.parent or ""))
        for name, slot in other.slots.items():
            self.slots[prefix + name] = replace(slot, bone=prefix + slot.bone)
        moves = other.actions[action]
        return {
            prefix + channel: lambda t, channel=channel: moves.value(channel, t * seconds / moves.seconds % 1, 0)
            for channel in moves.channels
        }

    def face_left(self):
        self.bones["root"].scale_x = -1
        return self

    def pose(self, action=None, t=0, without=()):
        """The figure at a moment of an action, as one drawing."""
        moment = self.actions[action] if action else Action(1, {})
        layers = []
        for name, slot in self.slots.items():
            alpha = moment.value(f"{name}.alpha", t, slot.alpha)
            if slot.drawing and alpha > 0 and name not in without:
                placed = self._place(slot.bone, slot.drawing, moment, t)
                layers.append(placed if alpha == 1 else faded(alpha, placed))
        return "".join(layers)

    def _place(self, name, drawing, moment, t):
        while name:
            bone = self.bones[name]
            drawing = put(
                bone.x + moment.value(f"{name}.x", t, 0),
                bone.y + moment.value(f"{name}.y", t, 0),
                drawing,
                bone.turn + moment.value(f"{name}.turn", t, 0),
                bone.scale_x * moment.value(f"{name}.sx", t, 1),
                bone.scale_y * moment.value(f"{name}.sy", t, 1),
            )
            name = bone.parent
        return drawing


def standing_rig(shadow_width):
    """A rig with a shadow on the ground and a "figure" bone above it that carries the rest."""
    rig = Rig()
    rig.part("shadow", "root", 0, 0, dot(0, 0, shadow_width, shadow_width * 0.27, "#1d2a30", 0.25))
    rig.bone("figure", "root")
    return rig
