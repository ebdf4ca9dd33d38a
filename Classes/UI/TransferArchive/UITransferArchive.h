#pragma once

#include "Classes/UI/Common/Screen.h"

// Hands the cloud saves to another device, or takes them over from one, by a code and a password.
class UITransferArchive final : public Dialog<UITransferArchive> {
  SCREEN(UITransferArchive)
 public:
  void OnExport(Sender, Event);
  void OnImport(Sender, Event);
  void OnClose(Sender, Event) { Close(); }
  // Shows the player's code. While there is one, no new export can start.
  void UpdateInfo(const std::string& code);

 private:
  void Bind(Binder& b) override;
  void Entered() override;

  Label* mCode = nullptr;
  Button* mExport = nullptr;
};
