"""Writes rigs as the skeleton and atlas files that the engine reads."""
import math
import re
from pathlib import PurePosixPath

from art.figures.bounds import bounds
from art.lib.colour import INK
from art.lib.output import Part, atlas, json_file

_MARGIN = 1.5
_OUTLINE = re.compile(f'(stroke="{INK}" stroke-width=")([\\d.]+)')
# A rig's channel: its name in the file, and the value there given the bone and the rig's own value.
_BONE_CHANNELS = {
    "x": ("x", lambda bone, value: bone.x + value),
    "y": ("y", lambda bone, value: -(bone.y + value)),
    "turn": ("rotation", lambda bone, value: bone.turn + value),
    "sx": ("scaleX", lambda bone, value: bone.scale_x * value),
    "sy": ("scaleY", lambda bone, value: bone.scale_y * value),
}


class Figure:
    """A rig and its skins: other rigs with the same bones and slots, but other drawings."""

    def __init__(self, rig, skins=None):
        self.rig, self.skins = rig, skins or {}
        rigs = (rig, *self.skins.values())
        self.slots = {
            name: slot for name, slot in rig.slots.items() if any(other.slots[name].drawing for other in rigs)
        }
        self.bones = self._bones_in_use()
        self.regions = {}
        for other in rigs:
            for name, slot in other.slots.items():
                if slot.drawing:
                    self.regions.setdefault(slot.drawing, f"{name}{len(self.regions)}")

    def _bones_in_use(self):
        used = set()
        for slot in self.slots.values():
            name = slot.bone
            while name:
                used.add(name)
                name = self.rig.bones[name].parent
        return {name: bone for name, bone in self.rig.bones.items() if name in used}

    def skeleton_file(self, name):
        return json_file(
            name,
            {
                "bones": [
                    {"name": "unit", "scaleX": self.rig.unit, "scaleY": self.rig.unit},
                    *map(self._bone, self.bones),
                ],
                "slots": [self._slot(key) for key in self.slots],
                "skins": {key: self._skin(other) for key, other in self.skins.items()},
                "animations": {key: self._animation(action) for key, action in self.rig.actions.items()},
            },
        )

    def _bone(self, name):
        bone = self.bones[name]
        return {
            "name": name,
            "parent": bone.parent or "unit",
            "x": bone.x,
            "y": -bone.y,
            "rotation": bone.turn,
            "scaleX": bone.scale_x,
            "scaleY": bone.scale_y,
        }

    def _slot(self, name):
        slot = self.slots[name]
        return {"name": name, "bone": slot.bone, "alpha": slot.alpha} | (
            {"region": self.regions[slot.drawing]} if slot.drawing else {}
        )

    def _skin(self, other):
        return {
            name: self.regions.get(other.slots[name].drawing)
            for name, slot in self.slots.items()
            if other.slots[name].drawing != slot.drawing
        }

    def _animation(self, action):
        channels = {}
        for channel in action.channels:
            owner, kind = channel.split(".")
            if owner not in (self.slots if kind == "alpha" else self.bones):
                continue
            values = [action.value(channel, step / action.samples, 0) for step in range(action.samples + 1)]
            if kind != "alpha":
                kind, placed = _BONE_CHANNELS[kind]
                values = [placed(self.bones[owner], value) for value in values]
            values = [round(value, 3) for value in values]
            channels[f"{owner}.{kind}"] = values if len(set(values)) > 1 else values[:1]
        return {"duration": action.seconds, "channels": channels}

    def atlas_files(self, name, density, bolder=0):
        """The atlas and its picture, at `density` pixels to a drawing unit. `bolder` widens the outlines."""
        parts = {
            key: _part(
                _OUTLINE.sub(lambda found: f"{found[1]}{float(found[2]) + bolder:g}", drawing) if bolder else drawing,
                bounds(drawing),
                _MARGIN + bolder,
            )
            for drawing, key in self.regions.items()
        }
        path = PurePosixPath(name)
        image = "_".join(filter(None, ("figure", path.parent.name, path.stem))) + ".png"
        sheet, frames = atlas(str(path.with_name(image)), parts, density)
        yield sheet
        yield json_file(
            name,
            {
                "image": image,
                "size": [
                    float(length) for length in re.search(r'viewBox="0 0 (\S+) (\S+)"', sheet.recipe.svg).groups()
                ],
                "regions": {
                    key: {"frame": frames[key], "box": [part.left, -part.top - part.height, part.width, part.height]}
                    for key, part in parts.items()
                },
            },
        )

    def files(self, name, density):
        """A figure with one atlas, beside its skeleton."""
        yield self.skeleton_file(f"{name}.json")
        yield from self.atlas_files(f"{name}.atlas", density)


def _part(drawing, extent, margin):
    left, top = (math.floor(edge - margin) for edge in extent[:2])
    right, bottom = (math.ceil(edge + margin) for edge in extent[2:])
    return Part(left, top, right - left, bottom - top, drawing)
