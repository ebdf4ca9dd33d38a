#pragma once

#include "Classes/UI/Common/Screen.h"

// Whether the rows offer their cloud buttons.
inline constexpr bool bUsingArchive = true;

// One save slot in the list; its tag is the slot. Self() is the row that was chosen last.
class UIArchiveItem final : public Screen<UIArchiveItem> {
  SCREEN(UIArchiveItem)
 public:
  int Slot() const { return std::max(tag(), 0); }
  bool IsEmpty() const;

  // The touch selects the row; the release on an empty one offers a new town.
  void OnArchive(Sender, Event event);
  // These three may ask first. Without a sender they act.
  void OnUpload(Sender sender, Event);
  void OnDownload(Sender sender, Event);
  void OnRepair(Sender sender, Event);
  void OnNoUsed(Sender, Event);

  void UpdateInfo();
  void ShowOffline(bool offline) { mNoUsed->setVisible(bUsingArchive && offline); }
  // With switchSlot the slot also becomes the store's current one. Its town is not loaded.
  void DoSelect(bool switchSlot);

 private:
  void Bind(Binder& b) override;
  void Entered() override { UpdateInfo(); }

  void ShowTown();
  // Whether the transfer is open now; each greys its button when it is not.
  bool UpdateUploadState();
  bool UpdateDownloadState();

  Button* mButton = nullptr;
  Sprite* mArchiveTag = nullptr;
  Label* mName = nullptr;
  Label* mNum = nullptr;
  Label* mTime = nullptr;
  Node* mNewTip = nullptr;
  Button* mUpload = nullptr;
  Button* mDownload = nullptr;
  Button* mNoUsed = nullptr;
};
