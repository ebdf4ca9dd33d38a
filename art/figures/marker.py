"""The arrow over the adventurer whom the player follows."""
from art.figures.pen import WHITE, line, shape
from art.lib.colour import GOLD
from art.lib.output import centred


def outputs():
    arrow = shape("M-16 -13L0 -7L16 -13L0 14", GOLD, 2.5) + line("M-10 -8L-2 5", WHITE, 2, 0.7)
    yield centred("tracing_select.png", 40, 34, arrow)
