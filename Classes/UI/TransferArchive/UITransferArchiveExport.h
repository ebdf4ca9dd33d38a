#pragma once

#include "Classes/UI/TransferArchive/TransferSteps.h"

// The export's three steps. Each is a child of the one before, so closing the first closes all.

class UITransferArchiveExportStep1;

// Takes the password twice, and asks the server for a code.
class UITransferArchiveExportStep2 final
    : public TransferForm<UITransferArchiveExportStep2, UITransferArchiveExportStep1> {
  SCREEN(UITransferArchiveExportStep2)
 public:
  UITransferArchiveExportStep2()
      : TransferForm({TransferField::Kind::Password, "mPassword1"},
                     {TransferField::Kind::Password, "mPassword2"}) {}

  void OnYes(Sender, Event);

 private:
  void Entered() override;
  void OnCode(const std::string& code);
};

// Warns that only uploaded towns travel.
class UITransferArchiveExportStep1 final
    : public TransferNotice<UITransferArchiveExportStep1, UITransferArchiveExportStep2> {
  SCREEN(UITransferArchiveExportStep1)
};

// Shows the code.
class UITransferArchiveExportStep3 final : public Dialog<UITransferArchiveExportStep3> {
  SCREEN(UITransferArchiveExportStep3)
 public:
  void UpdateInfo(const std::string& code) { mCode->setText(code); }
  void OnComplete(Sender, Event) { UITransferArchiveExportStep1::CloseIfOpen(); }

 private:
  void Bind(Binder& b) override;

  Label* mCode = nullptr;
};
