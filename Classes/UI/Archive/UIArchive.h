#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Classes/UI/Common/Screen.h"

class UIArchiveItem;

// The three save slots, to enter, found, delete or back up a town in. Delete and Enter act on
// the row chosen last.
class UIArchive final : public Dialog<UIArchive> {
  SCREEN(UIArchive)
 public:
  // Leaves for the town of a slot; a name is given for a town that is founded now.
  using EnterTown = std::function<void(int slot, const std::optional<std::string>& newName)>;
  // The main scene's way into a town, which the game hands over as it starts. The slots and the
  // dialog that names a new town leave through it.
  static inline EnterTown s_enterTown;

  void OnEnter(Sender, Event);
  // Asks first.
  void OnDel(Sender, Event);
  void OnClose(Sender, Event) { Close(); }

  // Builds the rows, and selects the slot that was used last.
  void Load();
  // Builds the rows, their texts laid out, before the list opens: they show the saved slots and
  // nothing of the tap. Entering then only refreshes them and selects.
  void MakeRows();
  // Refreshes every row and keeps the selection.
  void UpdateRows();
  // While offline the rows' cloud buttons are covered.
  void UpdateInternet(bool online);
  void EnableButtons(bool enabled);
  // A damaged save was seen: no town can be entered until the screen is opened anew.
  void ReportDamage();

 private:
  void Bind(Binder& b) override;
  void Entered() override;
  void Leaving() override;
  void AddEventListener();
  // Leaves the deleted slot current.
  void DeleteChosenTown();
  // Selects the slot used last among rows that are on show, and has the buttons follow it.
  void ShowRows();
  // The row chosen last, if it holds a town.
  UIArchiveItem* SelectedTown() const;
  // Fills the shared filter with the banned words, once.
  void LoadWords();

  ScrollView* mContainer = nullptr;
  Button* mDel = nullptr;
  Button* mEnter = nullptr;
  static constexpr int kNoRow = -1;
  std::vector<UIArchiveItem*> rows_;
  int chosen_ = kNoRow;
  bool online_ = true;
  bool blocked_ = false;
  // The town's pictures have gone to the decoders, once the list's first frame was drawn.
  bool townDecodedAhead_ = false;
  bool wordsLoaded_ = false;
  bool rowsMade_ = false;
};
