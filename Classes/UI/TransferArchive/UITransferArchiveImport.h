#pragma once

#include "Classes/UI/TransferArchive/TransferSteps.h"

// The import's two steps. The second is a child of the first.

// Takes the code and the password, and has the server hand the saves over.
class UITransferArchiveImportStep2 final : public Dialog<UITransferArchiveImportStep2> {
  SCREEN(UITransferArchiveImportStep2)
 public:
  void OnInput1(Sender, Event) { mCode.Edit(); }
  void OnInput2(Sender, Event) { mPassword.Edit(); }
  void OnYes(Sender, Event);
  void OnNo(Sender, Event);
  void OnClose(Sender, Event) { Close(); }

 private:
  void Bind(Binder& b) override;
  void Entered() override;
  static void OnTransferred(const EventData& reply);

  TransferField mCode{TransferField::Kind::Code};
  TransferField mPassword{TransferField::Kind::Password};
};

// Warns that this device's towns will be deleted.
class UITransferArchiveImportStep1 final
    : public TransferNotice<UITransferArchiveImportStep1, UITransferArchiveImportStep2> {
  SCREEN(UITransferArchiveImportStep1)
};
