"""The programs that draw Brackenholt's pictures and score its sound. See docs/art.md."""
