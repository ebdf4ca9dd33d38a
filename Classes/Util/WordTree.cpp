/*
 * Stores words as paths of single bytes and finds the one that a text begins with. Insertion
 * follows existing nodes as far as they go, then adds the rest as a new chain; lookup descends
 * until it meets a leaf.
 */
#include "Classes/Util/WordTree.h"

#include <iostream>
#include <utility>

WordNode::WordNode(std::string byte) {
  if (byte.size() == 1) {
    letter = std::move(byte);
  } else {
    std::cout << "error" << std::endl;
  }
}

WordNode* WordNode::findChild(std::string_view byte) {
  const auto found = children.find(byte);
  return found == children.end() ? nullptr : &found->second;
}

WordNode* WordNode::insertChild(std::string_view byte) {
  const auto [child, isNew] = children.try_emplace(std::string(byte), std::string(byte));
  return isNew ? &child->second : nullptr;
}

void WordTree::insert(WordNode* node, std::string_view word) {
  if (word.empty()) return;
  if (WordNode* child = node->findChild(word.substr(0, 1))) {
    insert(child, word.substr(1));
  } else {
    insertBranch(node, word);
  }
}

void WordTree::insertBranch(WordNode* node, std::string_view word) {
  WordNode* child = node->insertChild(word.substr(0, 1));
  if (child && word.size() > 1) insertBranch(child, word.substr(1));
}

WordNode* WordTree::find(std::string_view text) {
  matchDepth = 0;
  return find(&root, text);
}

// With "bad" stored, "badly" steps through b and a, raising matchDepth to 2, and returns at the
// leaf d.
WordNode* WordTree::find(WordNode* node, std::string_view text) {
  WordNode* child = node->findChild(text.substr(0, 1));
  if (!child) {
    matchDepth = 0;
    return nullptr;
  }
  if (child->children.empty()) return child;
  // The text ran out inside a longer stored word, which is no match.
  if (text.size() == 1) return nullptr;
  ++matchDepth;
  return find(child, text.substr(1));
}
