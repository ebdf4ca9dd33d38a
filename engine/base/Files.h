#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// Finds the game's files by name. Each root is searched itself, then each search path under the
// roots, in order. The first hit wins, and a folder that does not exist is passed over.
class Files {
 public:
  static Files& instance();

  // The folders that assets live under.
  void setRoots(std::vector<std::filesystem::path> roots);
  const std::vector<std::filesystem::path>& roots() const { return roots_; }

  void setSearchPaths(std::vector<std::string> folders);
  const std::vector<std::string>& searchPaths() const { return searchPaths_; }

  // The file's full path, or an empty text. The name may hold a folder ("snow/bg0.png").
  std::string resolve(const std::string& name);
  bool exists(const std::string& name) { return !resolve(name).empty(); }
  std::optional<std::string> read(const std::string& name);

  // Every file with the extension at any depth under the folder, in any root, sorted.
  std::vector<std::filesystem::path> list(const std::string& folder,
                                          const std::string& extension) const;

 private:
  void listFolders();

  std::vector<std::filesystem::path> roots_;
  std::vector<std::string> searchPaths_;
  std::vector<std::filesystem::path> folders_;
  std::unordered_map<std::string, std::string> resolved_;
};

// The bytes of the file at a full path.
std::optional<std::string> readFile(const std::filesystem::path& path);

}  // namespace engine
