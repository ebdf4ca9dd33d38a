"""Finds the drawing modules, runs those that changed and keeps the assets folder up to date."""
