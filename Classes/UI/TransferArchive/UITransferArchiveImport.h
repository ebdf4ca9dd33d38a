#pragma once

#include "Classes/UI/TransferArchive/TransferSteps.h"

// The import's two steps. The second is a child of the first.

class UITransferArchiveImportStep1;

// Takes the code and the password, and has the server hand the saves over.
class UITransferArchiveImportStep2 final
    : public TransferForm<UITransferArchiveImportStep2, UITransferArchiveImportStep1> {
  SCREEN(UITransferArchiveImportStep2)
 public:
  UITransferArchiveImportStep2()
      : TransferForm({TransferField::Kind::Code, "mCode"},
                     {TransferField::Kind::Password, "mPassword"}) {}

  void OnYes(Sender, Event);

 private:
  void Entered() override;
  static void OnTransferred(const EventData& reply);
};

// Warns that this device's towns will be deleted.
class UITransferArchiveImportStep1 final
    : public TransferNotice<UITransferArchiveImportStep1, UITransferArchiveImportStep2> {
  SCREEN(UITransferArchiveImportStep1)
};
