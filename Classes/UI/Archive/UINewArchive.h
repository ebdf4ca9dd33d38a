#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Classes/UI/Common/Screen.h"

// Names a new town and founds it in a slot, which the opener has made current. The opener hands
// it the way into the town, which it takes with the name.
class UINewArchive final : public Dialog<UINewArchive> {
  SCREEN(UINewArchive)
 public:
  using Screen::createNode;
  using EnterTown = std::function<void(int slot, const std::optional<std::string>& newName)>;
  static UINewArchive* createNode(int slot, EnterTown enterTown);
  // Tells the story first, the first time; the town is founded at its end.
  void OnNewArchive(Sender, Event);
  void OnRandomName(Sender, Event);
  void OnInput(Sender, Event);
  void OnClose(Sender, Event) { Close(); }

 private:
  void Bind(Binder& b) override;
  void Entered() override { DrawName(); }
  void DrawName();
  void FoundTown();
  void OnTyped(std::string name);

  Label* mName = nullptr;
  int slot_ = kNoTag;
  EnterTown enterTown_;
};
