#include "Classes/UI/Archive/UIArchive.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <utility>

#include "Classes/Actions/StoreActions.h"
#include "Classes/Config/TextCode.h"
#include "Classes/Data/CloudLimits.h"
#include "Classes/Data/Helper.h"
#include "Classes/FSM/SlotSummary.h"
#include "Classes/Town/CloudKitManager_Bridge.h"
#include "Classes/Town/SlotLoading.h"
#include "Classes/UI/Archive/TownListEvents.h"
#include "Classes/UI/Archive/UIArchiveDeleteDlg.h"
#include "Classes/UI/Archive/UIArchiveItem.h"
#include "Classes/UI/Archive/UIArchiveWaiting.h"
#include "Classes/UI/Archive/UIKeptTownDlg.h"
#include "Classes/UI/Archive/UINewArchive.h"
#include "Classes/UI/Common/UITextTip.h"
#include "Classes/Util/BlockingNotice.h"
#include "Classes/Util/ServiceEvents.h"
#include "Classes/Util/UserData.h"
#include "Classes/Util/WordFilter.h"
#include "engine/layout/LayoutLibrary.h"
#include "engine/layout/LayoutRoot.h"
#include "engine/render/Texture.h"
#include "engine/storage/Settings.h"
#include "engine/widgets/ScrollView.h"

namespace {

// The pictures of the town's layouts, which its first frame draws, are decoded while the list
// shows, so that entering a town does not wait for them.
// A few frames, so that the list's first frame has been drawn.
constexpr float kAfterFirstFrame = 0.05f;

// Once the list has been up a moment: loaded with the town's pictures, the words held one of
// its first frames back.
constexpr float kWordsAfter = 0.4f;

// Pictures this large have their textures made ahead too: the town's first frame would spend
// 12-18 ms making each of the ground's and bgitem's (2201 by 2082), on top of building the town.
constexpr float kMadeAheadFromPixels = 1 << 20;

// The ground goes with the town's class, which the chosen slot's saved base tells.
void MakeGroundAhead(const UIArchiveItem* chosen) {
  if (!chosen) return;
  const int townClass = SlotSummary::OfSlot(chosen->Slot()).townClass;
  if (townClass > 0)
    engine::TextureCache::instance().makeAhead({fmt::format("bg{}.png", townClass - 1)});
}

void DecodeTownAhead(const UIArchiveItem* chosen) {
  std::vector<std::string> names;
  const auto gather = [&](const engine::Element& element, const auto& self) -> void {
    // The ground is the town's class's, not the layout's.
    const auto member = element.attributes.find("member");
    const bool ground = member != element.attributes.end() && member->second == "mBg";
    for (const auto& [key, value] : element.attributes) {
      if (value.ends_with(".png") && !ground) names.push_back(value);
    }
    for (const engine::Element& child : element.children) self(child, self);
  };
  for (const char* layout : {"MainTown.ccbi", "UITown.ccbi", "UITownBottomMenuNew.ccbi"}) {
    if (const engine::Element* element = engine::LayoutLibrary::instance().layout(layout)) {
      gather(*element, gather);
    }
  }
  engine::TextureCache& cache = engine::TextureCache::instance();
  std::vector<std::string> large;
  std::erase_if(names, [&](const std::string& name) {
    const engine::TextureRef texture = cache.load(name);
    const engine::Size size = texture ? texture->pixelSize() : engine::Size{};
    if (size.width * size.height < kMadeAheadFromPixels) return false;
    large.push_back(name);
    return true;
  });
  cache.decodeAhead(names);
  cache.makeAhead(large);
  MakeGroundAhead(chosen);
}

// The rows are made by code as the list opens, and the wait for the cloud's copies is put up over
// it as it enters: their pictures are read with the list's, as the pointer comes over Start. The
// wait's spinner, made in the frame of the tap, held the list's first opening back a frame.
const bool kRowsReadWithTheList = engine::registerLayoutPictures(UIArchive::UsualLayout(), [] {
  std::vector<std::string> pictures = engine::layoutPictures(UIArchiveItem::UsualLayout());
  std::ranges::copy(engine::layoutPictures(UIArchiveWaiting::UsualLayout()),
                    std::back_inserter(pictures));
  for (int slot = 0; slot < UserData::kSlotCount; ++slot) {
    pictures.push_back(UIArchiveItem::NumberPicture(slot));
  }
  return pictures;
});

}  // namespace

UIArchiveItem* UIArchive::SelectedTown() const {
  if (chosen_ < 0 || chosen_ >= std::ssize(rows_)) return nullptr;
  UIArchiveItem* row = rows_[chosen_];
  return row->IsEmpty() ? nullptr : row;
}

void UIArchive::Bind(Binder& b) {
  b.Member("mContainer", mContainer);
  b.Member("mDel", mDel);
  b.Member("mEnter", mEnter);
  b.Button("OnEnter", &UIArchive::OnEnter);
  b.Button("OnDel", &UIArchive::OnDel);
  b.Button("OnClose", &UIArchive::OnClose);
}

void UIArchive::Entered() {
  AddEventListener();
  if (CloudKitManager_Bridge::Instance().InitArchive()) {
    UIArchiveWaiting::ShowWaiting(UIArchiveWaiting::kFetching,
                                  YesAction(this, [this] { UpdateInternet(false); }));
  }
  if (rowsMade_) {
    ShowRows();
  } else {
    Load();
  }
  UIKeptTownDlg::Offer(this);
  // Once the list has shown, whose own first frame wants every decoder.
  scheduleOnce("DecodeTownAhead", kAfterFirstFrame, [this] {
    townDecodedAhead_ = true;
    DecodeTownAhead(SelectedTown());
  });
  // Mends a late list: loaded as the list entered, the banned words took 3-7 ms of the frame of
  // the tap, and the list came a frame later. Nothing here censors before a new town's name.
  scheduleOnce("LoadWords", kWordsAfter, [this] { LoadWords(); });
}

void UIArchive::AddEventListener() {
  listen(ServiceEvent::kCloudCopiesFetched, [this](const EventData& answered) {
    UpdateRows();
    UpdateInternet(answered.number == 1);
  });
  listen(ServiceEvent::kCloudUploadAnswered, [this](const EventData& accepted) {
    if (accepted.number != 1) return;
    UpdateRows();
    UITextTip::ShowTip(this, Helper::TextFromCode(TextCode::UploadOncePerDay));
  });
  listen(ServiceEvent::kCloudRestoreOrdered, [](const EventData& slot) {
    CloudKitManager_Bridge::Instance().RestoreOrdered(slot.number);
  });
  listen(TownListEvent::kRowChosen, [this](const EventData& slot) {
    chosen_ = slot.number;
    // Another town chosen once the list has shown: its ground, which may be another class's.
    if (townDecodedAhead_) MakeGroundAhead(SelectedTown());
  });
  listen(TownListEvent::kRowSays, [this](const EventData& text) {
    UITextTip::ShowTip(this, Helper::TextFromCode(text.number));
  });
  listen(TownListEvent::kRowsChanged, [this](const EventData&) { UpdateRows(); });
  listen(TownListEvent::kAllDeleted, [this](const EventData&) { Load(); });
  listen(TownListEvent::kDamageSeen, [this](const EventData&) { ReportDamage(); });
  listen(TownListEvent::kChosenRowShown,
         [this](const EventData& holdsTown) { EnableButtons(holdsTown.number == 1); });
  listen(TownListEvent::kNewTownWanted, [this](const EventData& slot) {
    // Its name is censored: the words are in, however soon after the list it comes.
    LoadWords();
    addChild(UINewArchive::createNode(slot.number, s_enterTown));
  });
}

void UIArchive::LoadWords() {
  if (std::exchange(wordsLoaded_, true)) return;
  WordFilter::sharedInstace()->load();
}

void UIArchive::Leaving() {
  engine::Scheduler::instance().unscheduleAll(this);
  WordFilter::release();
  engine::Events::instance().post(TownListEvent::kListClosed);
}

void UIArchive::Load() {
  MakeRows();
  ShowRows();
}

void UIArchive::MakeRows() {
  rows_.clear();
  chosen_ = kNoRow;
  for (int slot = 0; slot < UserData::kSlotCount; ++slot) {
    UIArchiveItem* row = rows_.emplace_back(UIArchiveItem::createNode());
    row->setTag(slot);
    row->SetList(*this);
  }
  mContainer->setItems({rows_.begin(), rows_.end()});
  UpdateRows();
  rowsMade_ = true;
}

void UIArchive::ShowRows() {
  chosen_ = kNoRow;
  // Until a row is touched, Enter and Delete act on the row that came in last, whose town their
  // state shows: with the last used slot empty they were enabled and Enter only closed the list.
  if (const UIArchiveItem* last = UIArchiveItem::Self()) chosen_ = last->Slot();
  // Rows made ahead catch up with a slot saved, imported or deleted since; a text that did not
  // change is not laid out again.
  UpdateRows();
  // Rebuilt rows go on showing whether the server answered; fresh ones would all look online.
  UpdateInternet(online_);

  const int last = engine::Settings::instance().getInt(GlobalKey::kLastSlot);
  if (last >= 0 && last < UserData::kSlotCount && !rows_[last]->IsEmpty()) {
    rows_[last]->DoSelect(false);
  }
}

void UIArchive::UpdateRows() {
  for (UIArchiveItem* row : rows_) row->UpdateInfo();
}

void UIArchive::UpdateInternet(bool online) {
  online_ = online;
  for (UIArchiveItem* row : rows_) row->ShowOffline(!online);
}

void UIArchive::EnableButtons(bool enabled) {
  mDel->setEnabled(enabled);
  mEnter->setEnabled(enabled && !blocked_);
}

void UIArchive::ReportDamage() {
  if (std::exchange(blocked_, true)) return;
  // Mends an Enter that looked live while it did nothing: it is drawn disabled till the list is
  // opened again.
  mEnter->setEnabled(false);
  // Left of the middle, so that the damaged row's Repair stays in sight beside it.
  StartBlockingNotice(this, "notice.damaged", engine::MessagePlace::kClearOfTheRight);
}

void UIArchive::OnEnter(Sender, Event) {
  // The damaged-save notice has told why; until the list is opened again Enter stays still.
  if (blocked_) return;
  if (const UIArchiveItem* row = SelectedTown()) return s_enterTown(row->Slot(), std::nullopt);
  Close();
}

void UIArchive::OnDel(Sender, Event) {
  UIArchiveDeleteDlg::Ask(this, YesAction(this, [this] { DeleteChosenTown(); }));
}

void UIArchive::DeleteChosenTown() {
  if (UIArchiveItem* row = SelectedTown()) {
    StoreActions::DelArchive(row->Slot());
    row->UpdateInfo();
  }
}
