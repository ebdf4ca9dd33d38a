#pragma once

#include "Classes/UI/Common/Screen.h"

// Names a new town and founds it in a slot, which the opener has made current.
class UINewArchive final : public Dialog<UINewArchive> {
  SCREEN(UINewArchive)
 public:
  using Screen::createNode;
  static UINewArchive* createNode(int slot);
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
};
