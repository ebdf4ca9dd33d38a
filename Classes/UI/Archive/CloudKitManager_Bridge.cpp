/*
 * Exchanges save slots with the server and keeps the copies in s_archiveMap, keyed by the
 * zero-based slot. Requests go out through HttpHelper behind a waiting screen. Answers arrive as
 * named events that close that screen, update the map and refresh the chooser if it is open.
 * LoadArchive restores from the map alone, so a download or an accepted upload has to fill it
 * first.
 */
#include "Classes/UI/Archive/CloudKitManager_Bridge.h"

#include <fmt/format.h>

#include "Classes/Config/TextCode.h"
#include "Classes/Data/CloudLimits.h"
#include "Classes/FSM/SlotSummary.h"
#include "Classes/Town/KeptTowns.h"
#include "Classes/Town/SlotArchive.h"
#include "Classes/UI/Archive/UIArchive.h"
#include "Classes/UI/Archive/UIArchiveWaiting.h"
#include "Classes/UI/Common/UITextTip.h"
#include "Classes/Util/HttpHelper.h"
#include "Classes/Util/ServerReply.h"
#include "Classes/Util/UserData.h"
#include "Classes/Util/ZLibHelper.h"

namespace {

constexpr int kUploadAccepted = 200;
constexpr int kAlreadyUploadedToday = 505;

// The server counts from 1: slot 0 here is ArchiveData1 in a reply and archiveUpload1 among the
// events.
int ServerSlot(int slot) {
  return slot + 1;
}

// Tells the player when the cloud is out of reach.
bool RequireCloud() {
  const bool enabled = CloudKitManager_Bridge::isCloudEnabled();
  if (!enabled) CloudKitManager_Bridge::ShowMessge(CloudKitManager_Bridge::Message::NotConnected);
  return enabled;
}

}  // namespace

CloudKitManager_Bridge& CloudKitManager_Bridge::Instance() {
  return Restartable<CloudKitManager_Bridge>::Get();
}

void CloudKitManager_Bridge::Destroy() {
  Restartable<CloudKitManager_Bridge>::Destroy();
  // The map is static and would outlive the instance. Emptied, it lets the next InitArchive fetch
  // again.
  s_archiveMap.clear();
}

CloudKitManager_Bridge::CloudKitManager_Bridge(Restartable<CloudKitManager_Bridge>::Key) {
  AddListener();
}

CloudKitManager_Bridge::~CloudKitManager_Bridge() {
  // The callbacks capture this, so none may stay registered once the object is gone.
  for (const engine::ListenerId id : listeners_) engine::Events::instance().remove(id);
}

void CloudKitManager_Bridge::AddListener() {
  engine::Events& events = engine::Events::instance();
  listeners_.push_back(
      events.listen("archiveDownload", [this](const EventData& event) { OnDownloaded(event); }));
  // Each slot has its own event name, and the handler captures the slot because OnUploaded does
  // not read it from the reply.
  for (int slot = 0; slot < UserData::kSlotCount; ++slot) {
    listeners_.push_back(
        events.listen(fmt::format("archiveUpload{}", ServerSlot(slot)),
                      [this, slot](const EventData& event) { OnUploaded(slot, event); }));
  }
}

bool CloudKitManager_Bridge::isCloudEnabled() {
  // Looks only at the user id and tries no connection.
  return HttpHelper::Instance().userID != HttpHelper::kNoUser;
}

void CloudKitManager_Bridge::ShowMessge(Message message) {
  switch (message) {
    case Message::NotConnected: return UITextTip::ShowTip(TextCode::NotConnected);
    case Message::Uploaded: return UITextTip::ShowTip(TextCode::UploadDone);
    case Message::Downloaded: return UITextTip::ShowTip(TextCode::DownloadDone);
    case Message::TimedOut: return UITextTip::ShowTip(TextCode::ArchiveTimeout);
    case Message::UploadedToday: return UITextTip::ShowTip(TextCode::UploadedToday);
  }
}

void CloudKitManager_Bridge::InitArchive() {
  // Any entry in the map counts as fetched. While it is empty, each call asks the server again.
  if (!RequireCloud() || !s_archiveMap.empty()) return;
  UIArchiveWaiting::ShowWaiting(UIArchiveWaiting::kFetching);
  HttpHelper& server = HttpHelper::Instance();
  server.archiveDownload(server.userID, "");
}

std::string CloudKitManager_Bridge::GetArchive(int slot) const {
  // Uses find because operator[] would insert an empty entry, and InitArchive would then take the
  // map for fetched.
  const auto copy = s_archiveMap.find(slot);
  return copy == s_archiveMap.end() ? std::string() : copy->second;
}

void CloudKitManager_Bridge::SaveArchive(int slot) {
  if (!RequireCloud()) return;
  UIArchiveWaiting::ShowWaiting(UIArchiveWaiting::kUploading);
  HttpHelper& server = HttpHelper::Instance();
  // Make is given no slot, while the creation time is read for the one passed in, so callers make
  // that slot current first.
  server.archiveUpload(server.userID, ServerSlot(slot), SlotSummary::OfSlot(slot).createTime,
                       SlotArchive::Make());
}

bool CloudKitManager_Bridge::LoadArchive(int slot) {
  const std::string copy = GetArchive(slot);
  if (!RequireCloud() || copy.empty()) return false;
  // The server's copy must load as a whole town before it may take a town's place.
  if (!SlotArchive::LoadsWhole(copy)) return false;
  // Restore is given no slot either: TakeCopy makes the right one current before it calls
  // LoadArchive.
  SlotArchive::Restore(copy);
  UserData::Save();
  ShowMessge(Message::Downloaded);
  return true;
}

void CloudKitManager_Bridge::OnDownloaded(const EventData& event) {
  const ServerReply reply(event);
  for (int slot = 0; slot < UserData::kSlotCount; ++slot) TakeCopy(slot, reply.Data());
  // Done whatever the reply holds, so that a refusal does not leave the waiting screen up.
  UIArchiveWaiting::CloseIfOpen();
  if (auto* chooser = UIArchive::Self()) {
    chooser->UpdateRows();
    // A refusal tells nothing about the copies, and an upload would replace one unseen.
    chooser->UpdateInternet(reply.Data().IsObject());
  }
}

void CloudKitManager_Bridge::TakeCopy(int slot, const Json& data) {
  const Json& created = data[fmt::format("ArchiveCreateTime{}", ServerSlot(slot))];
  const Json& encoded = data[fmt::format("ArchiveData{}", ServerSlot(slot))];
  // Both fields must have the right type; otherwise the slot keeps the copy it had and no restore
  // is considered.
  if (!created.IsInt() || !encoded.IsString()) return;
  // A creation time of 0 stores nothing, so the slot has no entry. Otherwise the encoded text is
  // stored first and the map's own entry is handed over to be unpacked in place.
  if (created.AsInt() != 0) ZLibHelper::zlibUncompress(s_archiveMap[slot] = encoded.AsString());

  // The server may order a restore. A reply so late that a town is open must not replace it.
  if (data["ArchiveFlag1"].AsInt() == 1 && UIArchive::Self()) {
    // Nobody is asked, and a server can send any town at all: the town it replaces is kept until
    // the player lets it go.
    if (!SlotArchive::LoadsWhole(GetArchive(slot))) return;
    if (!KeptTowns::Keep(slot, KeptTowns::Reason::CloudRestore)) {
      return UITextTip::ShowTip(caption("kept.failed"));
    }
    // With slot 0 current and a restore for slot 2, slot 2 is made current, takes the copy, and
    // slot 0 becomes current again.
    const int current = UserData::ArchiveIndex();
    UserData::LoadArchive(slot);
    LoadArchive(slot);
    UserData::LoadArchive(current);
  }
}

void CloudKitManager_Bridge::OnUploaded(int slot, const EventData& event) {
  UIArchiveWaiting::CloseIfOpen();
  const int code = ServerReply(event).Code();
  if (code == kAlreadyUploadedToday) return ShowMessge(Message::UploadedToday);
  if (code != kUploadAccepted) return;

  // The two maps count differently: slot 0 takes entry 1 of the cache. The uploaded town is now
  // the server's copy, so no new fetch is needed.
  s_archiveMap[slot] = HttpHelper::s_archiveMapCache[ServerSlot(slot)];
  // Recorded before the rows are refreshed, because they read this limit to grey their upload
  // button.
  CloudLimits::RecordUpload(slot);
  if (auto* chooser = UIArchive::Self()) {
    chooser->UpdateRows();
    UITextTip::ShowTip(TextCode::UploadOncePerDay);
  }
}
