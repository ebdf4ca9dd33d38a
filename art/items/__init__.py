"""Pictures of equipment and materials."""
