"""The insides of the buildings, the plaza and the street, seen from the front."""
