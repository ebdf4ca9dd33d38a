#pragma once

namespace engine::text {

// Fontconfig and FreeType open the fonts' caches and the font files without O_NONBLOCK, and the
// open of a FIFO waits for a writer: one FIFO among them held the first text, and so the start,
// for ever. Each FIFO in the player's font folders and font caches is opened here for writing and
// kept open, so that their opens return at once and find an empty file, which both pass by. Once
// per process, before the first font is looked up; the system's folders are root's own.
void holdFifosAmongFonts();

}  // namespace engine::text
