#include "engine/base/Files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/base/Forever.h"

namespace engine {

namespace fs = std::filesystem;

Files& Files::instance() {
  return forever<Files>();
}

void Files::setRoots(std::vector<fs::path> roots) {
  roots_ = std::move(roots);
  listFolders();
}

void Files::setSearchPaths(std::vector<std::string> folders) {
  searchPaths_ = std::move(folders);
  listFolders();
}

void Files::listFolders() {
  resolved_.clear();
  folders_ = roots_;
  std::error_code ignored;
  for (const auto& folder : searchPaths_) {
    for (const auto& root : roots_) {
      if (fs::is_directory(root / folder, ignored)) folders_.push_back(root / folder);
    }
  }
}

std::string Files::resolve(const std::string& name) {
  const auto [entry, isNew] = resolved_.try_emplace(name);
  if (isNew) {
    std::error_code ignored;
    for (const auto& folder : folders_) {
      if (!fs::is_regular_file(folder / name, ignored)) continue;
      entry->second = (folder / name).lexically_normal().string();
      break;
    }
  }
  return entry->second;
}

std::optional<std::string> Files::read(const std::string& name) {
  return readFile(resolve(name));
}

std::vector<fs::path> Files::list(const std::string& folder, const std::string& extension) const {
  std::vector<fs::path> paths;
  std::error_code ignored;
  for (const auto& root : roots_) {
    for (const auto& entry : fs::recursive_directory_iterator(root / folder, ignored)) {
      if (entry.path().extension() == extension) paths.push_back(entry.path());
    }
  }
  std::ranges::sort(paths);
  return paths;
}

std::optional<std::string> readFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

}  // namespace engine
