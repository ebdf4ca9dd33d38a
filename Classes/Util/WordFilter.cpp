/*
 * Masks banned words in a text by trying the word tree at each byte position, through one shared
 * filter made on demand.
 */
#include "Classes/Util/WordFilter.h"

#include <iostream>

#include "Classes/Util/BannedWords.h"

std::unique_ptr<WordFilter> WordFilter::pInstace;

WordFilter* WordFilter::sharedInstace() {
  if (!pInstace) pInstace = std::make_unique<WordFilter>();
  return pInstace.get();
}

void WordFilter::release() {
  pInstace.reset();
}

void WordFilter::load(const char* /*file*/) {
  for (const std::string& word : BannedWords()) wordTree.insert(word);
}

void WordFilter::censor(std::string& text) {
  for (size_t i = 0; i < text.size(); ++i) {
    if (!wordTree.find(std::string_view(text).substr(i))) continue;
    // matchDepth is one less than the word's length, so a four-byte word gives 3 and four bytes
    // go.
    text.replace(i, wordTree.matchDepth + 1, "**");
    std::cout << "source = " << text << std::endl;
  }
}
