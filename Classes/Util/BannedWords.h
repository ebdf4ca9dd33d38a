#pragma once

#include <string>
#include <vector>

// The words that WordFilter censors in the names that the player types.
std::vector<std::string> BannedWords();
