#pragma once

#include <filesystem>

namespace engine {

// Renames a damaged SQLite file, and the journals that belong to it, to the first free
// "NAME.damaged-N", logs the reason with the new name and returns that name.
std::filesystem::path setAside(const std::filesystem::path& file, const char* reason);

}  // namespace engine
