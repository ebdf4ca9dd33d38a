"""Adventurers, keepers, monsters and the other skeletal figures. See docs/figures.md."""
