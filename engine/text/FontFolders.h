#pragma once

namespace engine::text {

// Fontconfig and FreeType open the fonts' caches and the font files without O_NONBLOCK, and the
// open of a FIFO waits for a writer: one FIFO among them held the first text, and so the start,
// for ever. Each FIFO in the player's font folders and font caches is opened here for writing and
// kept open, so that their opens return at once and find an empty file, which both pass by. Once
// per process, before the first font is looked up; the system's folders are root's own.
void holdFifosAmongFonts();

// fontconfig reads its configuration files without O_NONBLOCK too, to their end: a FIFO as the
// player's fonts.conf, or among the files of a conf.d, held the start for ever. Each such FIFO is
// served an empty configuration while fontconfig is started here; and where what the player's
// configuration names finds no font at all, the system's configuration is read in its place.
// Once per process, before the first font is looked up.
void loadFontConfiguration();

}  // namespace engine::text
