"""The pictures and backdrops of single screens."""
