"""The landscapes that battles are fought in, and the pictures of the battle HUD and the expeditions."""
