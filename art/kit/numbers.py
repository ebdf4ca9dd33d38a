"""The number fonts of the battle's floating figures."""
from art.lib.output import data_file, picture
from art.lib.svg import lit, text

CHARACTERS = "0123456789+-x%."
CELL_WIDTH, CELL_HEIGHT = 28, 44
FONTS = {"damage": "#ff6a3c", "magic": "#b57cff", "heal": "#6fdc52", "gold": "#ffcc33"}


def outputs():
    for name, colour in FONTS.items():
        row = "".join(
            text((index + 0.5) * CELL_WIDTH, 36, character, 28 if character == "%" else 40, lit(colour, 1.9, 0.9), 5)
            for index, character in enumerate(CHARACTERS)
        )
        yield picture(f"font_{name}.png", CELL_WIDTH * len(CHARACTERS), CELL_HEIGHT, row, density=2)
        yield data_file(f"{name}.fnt", f"font_{name}.png\n{CHARACTERS}\n")
