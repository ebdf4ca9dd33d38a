#pragma once

#include "Classes/UI/TransferArchive/TransferSteps.h"

// The export's three steps. Each is a child of the one before, so closing the first closes all.

// Takes the password twice, and asks the server for a code.
class UITransferArchiveExportStep2 final : public Dialog<UITransferArchiveExportStep2> {
  SCREEN(UITransferArchiveExportStep2)
 public:
  void OnInput1(Sender, Event) { mPassword1.Edit(); }
  void OnInput2(Sender, Event) { mPassword2.Edit(); }
  void OnYes(Sender, Event);
  void OnNo(Sender, Event);
  void OnClose(Sender, Event) { Close(); }

 private:
  void Bind(Binder& b) override;
  void Entered() override;
  void OnCode(const std::string& code);

  TransferField mPassword1{TransferField::Kind::Password};
  TransferField mPassword2{TransferField::Kind::Password};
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
