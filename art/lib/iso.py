"""The 2:1 isometric view: u runs down to the right, v down to the left, z up. Light is from the upper left."""
from art.lib.colour import INK, TIMBER, shade
from art.lib.svg import num, polygon, stroke, through

TOP_LIGHT = 1.2
RIGHT_LIGHT = 0.76


def iso(u, v, z=0):
    return u - v, (u + v) / 2 - z


def face(corners, fill, w=2, ink=INK, alpha=1):
    return polygon([iso(*corner) for corner in corners], fill, w, ink, alpha)


def beam(start, end, colour=TIMBER, w=4):
    return stroke(through([iso(*start), iso(*end)]), colour, w)


def block(u0, v0, u1, v1, z0, z1, colour, w=2, top=None):
    """A box with its three visible faces lit."""
    return (
        face([(u0, v1, z0), (u1, v1, z0), (u1, v1, z1), (u0, v1, z1)], colour, w)
        + face([(u1, v1, z0), (u1, v0, z0), (u1, v0, z1), (u1, v1, z1)], shade(colour, RIGHT_LIGHT), w)
        + face([(u0, v0, z1), (u1, v0, z1), (u1, v1, z1), (u0, v1, z1)], top or shade(colour, TOP_LIGHT), w)
    )


def _sheared(axes, origin, body):
    x, y = iso(*origin)
    return f'<g transform="matrix({axes} {num(x)} {num(y)})">{body}</g>'


def on_left(u, v, z, body):
    """Lays a flat drawing on a wall that faces the lower left, its origin at (u, v, z)."""
    return _sheared("1 .5 0 1", (u, v, z), body)


def on_right(u, v, z, body):
    """Lays a flat drawing on a wall that faces the lower right."""
    return _sheared("1 -.5 0 1", (u, v, z), body)


def on_floor(u, v, z, body):
    """Lays a flat drawing level, its x along u and its y along v."""
    return _sheared("1 .5 -1 .5", (u, v, z), body)
