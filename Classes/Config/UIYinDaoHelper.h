#pragma once

#include <string>
#include <vector>

// What the tutorial's speech box says: a list of lines for each guided screen. These texts are in
// simplified Chinese whatever the language.
class UIYinDaoHelper {
 public:
  using Lines = std::vector<std::string>;

  static const Lines tip0, tip1, tip2, tip3, tip4, tip5, tip6, tip7, tip8, tip9, tip10, tip11;
  static const std::vector<Lines> tips;

  // An empty text when the list has no such line.
  static std::string Line(int list, int line);
};
