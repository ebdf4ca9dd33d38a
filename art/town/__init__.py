"""The town map: its ground, buildings and scenery, in summer and in winter."""
