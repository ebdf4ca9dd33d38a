#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

// One byte of a stored word.
class WordNode {
 public:
  WordNode() = default;
  explicit WordNode(std::string byte);

  WordNode* findChild(std::string_view byte);
  // Null when there is such a child already.
  WordNode* insertChild(std::string_view byte);

  std::string letter;
  std::map<std::string, WordNode, std::less<>> children;
};

// A trie over bytes. It has no end-of-word mark: only a path that ends in a leaf matches, so a word
// stops matching once a longer word begins with it.
class WordTree {
 public:
  void insert(std::string_view word) { insert(&root, word); }
  void insert(WordNode* node, std::string_view word);
  // Hangs the whole word below the node as a chain of new nodes.
  void insertBranch(WordNode* node, std::string_view word);

  // The leaf of the stored word that the text begins with, or null.
  WordNode* find(std::string_view text);
  WordNode* find(WordNode* node, std::string_view text);

  // After a match: the word's length in bytes, less one.
  int matchDepth = 0;
  WordNode root;
};
