"""The world map, and what stands on it."""
