#include "Classes/UI/Archive/UIArchive.h"

#include <utility>

#include "Classes/Data/CloudLimits.h"
#include "Classes/Data/SlotLoading.h"
#include "Classes/Data/SlotSummary.h"
#include "Classes/UI/Archive/CloudKitManager_Bridge.h"
#include "Classes/UI/Archive/UIArchiveDeleteDlg.h"
#include "Classes/UI/Archive/UIArchiveItem.h"
#include "Classes/UI/Archive/UIKeptTownDlg.h"
#include "Classes/UI/Login/Login.h"
#include "Classes/Util/BlockingNotice.h"
#include "Classes/Util/HttpHelper.h"
#include "Classes/Util/UserData.h"
#include "Classes/Util/WordFilter.h"
#include "engine/layout/LayoutLibrary.h"
#include "engine/render/Texture.h"
#include "engine/storage/Settings.h"
#include "engine/widgets/ScrollView.h"

namespace {

UIArchiveItem* SelectedTown() {
  UIArchiveItem* row = UIArchiveItem::Self();
  return row && !row->IsEmpty() ? row : nullptr;
}

// The pictures of the town's layouts, which its first frame draws, are decoded while the list
// shows, so that entering a town does not wait for them.
void DecodeTownAhead() {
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
  // The ground goes with the town's class, which the chosen slot's saved base tells.
  if (const UIArchiveItem* row = SelectedTown()) {
    const int townClass = SlotSummary::OfSlot(row->Slot()).townClass;
    if (townClass > 0) names.push_back(fmt::format("bg{}.png", townClass - 1));
  }
  engine::TextureCache::instance().decodeAhead(names);
}

}  // namespace

void UIArchive::Bind(Binder& b) {
  b.Member("mContainer", mContainer);
  b.Member("mDel", mDel);
  b.Member("mEnter", mEnter);
  b.Button("OnEnter", &UIArchive::OnEnter);
  b.Button("OnDel", &UIArchive::OnDel);
  b.Button("OnClose", &UIArchive::OnClose);
}

void UIArchive::Entered() {
  CloudKitManager_Bridge::Instance().InitArchive();
  Load();
  WordFilter::sharedInstace()->load();
  UIKeptTownDlg::Offer(this);
  DecodeTownAhead();
}

void UIArchive::Leaving() {
  engine::Scheduler::instance().unscheduleAll(this);
  WordFilter::release();
}

void UIArchive::Load() {
  rows_.clear();
  for (int slot = 0; slot < UserData::kSlotCount; ++slot) {
    rows_.emplace_back(UIArchiveItem::createNode())->setTag(slot);
  }
  mContainer->setItems({rows_.begin(), rows_.end()});
  UpdateRows();
  // Rebuilt rows go on showing whether the server answered; fresh ones would all look online.
  UpdateInternet(online_);

  const int last = engine::Settings::instance().getInt(GlobalKey::kLastSlot);
  if (last >= 0 && last < UserData::kSlotCount && !rows_[last]->IsEmpty()) {
    rows_[last]->OnArchive(nullptr, Event::UpInside);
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
  mEnter->setEnabled(enabled);
}

void UIArchive::ReportDamage() {
  if (std::exchange(blocked_, true)) return;
  // Left of the middle, so that the damaged row's Repair stays in sight beside it.
  StartBlockingNotice(this, "notice.damaged", engine::MessagePlace::kClearOfTheRight);
}

void UIArchive::OnEnter(Sender, Event) {
  // The damaged-save notice has told why; until the list is opened again Enter stays still.
  if (blocked_) return;
  if (const UIArchiveItem* row = SelectedTown()) return Login::EnterTown(row->Slot());
  Close();
}

void UIArchive::OnDel(Sender sender, Event) {
  if (sender) {
    UIArchiveDeleteDlg::Open(this);
  } else if (UIArchiveItem* row = SelectedTown()) {
    DelArchive(row->Slot());
    row->UpdateInfo();
  }
}

void UIArchive::DelArchive(int slot) {
  UserData::LoadArchive(slot);
  ClearSlot(true);
  CloudLimits::ForgetDownloadOfCurrentSlot();
  UserData::Save();
}

void UIArchive::DelAllArchive() {
  HttpHelper::ForgetLoginState();
  for (int slot = 0; slot < UserData::kSlotCount; ++slot) DelArchive(slot);
}
