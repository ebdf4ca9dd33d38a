#pragma once

#include <memory>
#include <string>

#include "Classes/Util/WordTree.h"

// Censors the names that the player types. A new filter holds no words, so a screen loads it
// before use; loading again does no harm.
class WordFilter {
 public:
  // Never null: makes an empty filter when there is none.
  static WordFilter* sharedInstace();
  static void release();

  // Inserts the banned words. They are compiled in, so no file is read.
  void load(const char* file = "");
  // Replaces each banned word in the text by "**".
  void censor(std::string& text);

  WordTree wordTree;

 private:
  static std::unique_ptr<WordFilter> pInstace;
};
