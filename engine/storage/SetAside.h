#pragma once

#include <filesystem>

namespace engine {

// Renames a damaged SQLite file, and the journals that belong to it, to the first free
// "NAME.WHY-N" ("NAME.damaged-N" unless said otherwise), logs the reason with the new name and
// returns that name.
std::filesystem::path setAside(const std::filesystem::path& file, const char* reason,
                               const char* why = "damaged");
// The first free "NAME.WHY-N".
std::filesystem::path asideName(const std::filesystem::path& file, const char* why);

}  // namespace engine
