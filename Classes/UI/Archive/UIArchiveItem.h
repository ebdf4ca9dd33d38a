#pragma once

#include "Classes/UI/Common/Screen.h"

// Whether the rows offer their cloud buttons.
inline constexpr bool bUsingArchive = true;

// One save slot in the list; its tag is the slot. Self() is the row that was chosen last.
class UIArchiveItem final : public Screen<UIArchiveItem> {
  SCREEN(UIArchiveItem)
 public:
  // The number on the slot's row.
  static std::string NumberPicture(int slot);
  int Slot() const { return std::max(tag(), 0); }
  bool IsEmpty() const;

  // The touch selects the row; the release on an empty one offers a new town.
  void OnArchive(Sender, Event event);
  // These three ask first, where a copy or a town would be replaced.
  void OnUpload(Sender, Event);
  void OnDownload(Sender, Event);
  void OnRepair(Sender, Event);
  // The repair that the question about it agreed to.
  void Repair();
  void OnNoUsed(Sender, Event);

  void UpdateInfo();
  void ShowOffline(bool offline) { mNoUsed->setVisible(bUsingArchive && offline); }
  // With switchSlot the slot also becomes the store's current one. Its town is not loaded.
  void DoSelect(bool switchSlot);
  // The slot list that the row stands in; the questions the row asks open over it.
  void SetList(Node& list) { list_ = &list; }

 private:
  // Whether a transfer that would replace something is still to be asked about.
  enum class Asking { kFirst, kAnswered };

  void Bind(Binder& b) override;
  void Upload(Asking asking);
  void Download(Asking asking);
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
  engine::Weak<Node> list_;
};
