#pragma once

#include "Classes/UI/Common/Screen.h"

struct EntryRules {
  // In characters as a reader sees them.
  std::size_t maxLength;
  bool masked = false;
  // Of the typed text; each form gives its own.
  Color colour = engine::kBlack;
};

// Lets the player type in place of a label: an empty edit box covers the label's parent until the
// editing ends, and then `done` gets the text.
void OpenEntryBox(Label* label, EntryRules rules, std::function<void(const std::string&)> done);
// Takes such a box away and drops what was typed.
void CloseEntryBox(Label* label);
