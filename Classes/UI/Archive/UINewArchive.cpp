/*
 * Gets a name for a new town, drawn from a table or typed, and hands it with the slot to the
 * opener's callback. The label mName is where the name is kept: DrawName and OnTyped write it, and
 * FoundTown reads it. When the story has to be told first, FoundTown runs as the action at its
 * end.
 */
#include "Classes/UI/Archive/UINewArchive.h"

#include <utility>

#include "Classes/Config/TownTables.h"
#include "Classes/Data/SlotKeys.h"
#include "Classes/UI/Archive/UIStory.h"
#include "Classes/UI/Login/EntryBox.h"
#include "Classes/Util/UserData.h"
#include "Classes/Util/WordFilter.h"
#include "engine/base/Random.h"
#include "engine/text/Text.h"

UINewArchive* UINewArchive::createNode(int slot, EnterTown enterTown) {
  UINewArchive* dialog = createNode();
  dialog->slot_ = slot;
  dialog->enterTown_ = std::move(enterTown);
  return dialog;
}

void UINewArchive::Bind(Binder& b) {
  b.Member("mName", mName);
  b.LoggedButton("OnNewArchive", &UINewArchive::OnNewArchive);
  b.Button("OnRandomName", &UINewArchive::OnRandomName);
  b.Button("OnInput", &UINewArchive::OnInput);
  b.Button("OnClose", &UINewArchive::OnClose);
}

void UINewArchive::OnRandomName(Sender, Event) {
  DrawName();
}

void UINewArchive::DrawName() {
  CloseEntryBox(mName);
  const auto& names = townnameConfigMgr::Instance();
  if (names.empty()) return;
  // With 40 names the draw is asked for 0 to 39. The number is a position and not a key, so gaps
  // between the table's keys do no harm.
  const int drawn = engine::Random::rules().range(0, static_cast<int>(names.size()) - 1);
  mName->setText(std::next(names.begin(), drawn)->second.name);
}

void UINewArchive::OnInput(Sender, Event) {
  constexpr std::size_t kLongestTownName = 8;
  OpenEntryBox(mName, {.maxLength = kLongestTownName, .colour = Color{0, 255, 0}},
               [this](const std::string& name) { OnTyped(name); });
}

// Taken by value because censor changes it in place. A blank entry leaves the label as it was, so
// the earlier name stays.
void UINewArchive::OnTyped(std::string name) {
  // A town must have a name: without one the server client takes it that no slot is entered. One
  // of ideographic or zero-width spaces alone showed as no name at all.
  if (engine::text::isBlank(name)) return;
  WordFilter::sharedInstace()->censor(name);
  mName->setText(name);
}

void UINewArchive::OnNewArchive(Sender, Event) {
  // kAbsent is also passed as the default, so getting it back means that no value is stored for
  // the story.
  if (UserData::GetIntValue(SlotKey::kStoryShown, SlotKey::kAbsent) == SlotKey::kAbsent) {
    UIStory::Tell(this, YesAction(this, [this] { FoundTown(); }));
  } else {
    FoundTown();
  }
}

void UINewArchive::FoundTown() {
  enterTown_(slot_, mName->text());
}
