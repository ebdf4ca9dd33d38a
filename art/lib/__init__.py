"""The drawing library. Drawings are strings of SVG, in points with y downward, joined with +."""
