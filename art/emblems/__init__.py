"""Small pictures that stand for something: skills, talents, buffs, moods, achievements and packs."""
