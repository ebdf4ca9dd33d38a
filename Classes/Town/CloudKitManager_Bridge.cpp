/*
 * Moves save slots to and from the server through s_archiveMap, which holds the copies by local
 * slot. InitArchive requests them, OnDownloaded fills the map, and LoadArchive restores from it;
 * SaveArchive sends the current town, and OnUploaded puts it in the map once accepted. Answers
 * arrive as events and are posted on to the screens after the map has changed. A restore ordered
 * by the server is posted as well, and RestoreOrdered carries it out.
 */
#include "Classes/Town/CloudKitManager_Bridge.h"

#include <fmt/format.h>

#include "Classes/Config/TextCode.h"
#include "Classes/Data/CloudLimits.h"
#include "Classes/Data/Helper.h"
#include "Classes/FSM/SlotSummary.h"
#include "Classes/Services/HttpHelper.h"
#include "Classes/Town/KeptTowns.h"
#include "Classes/Town/SlotArchive.h"
#include "Classes/Util/ServerReply.h"
#include "Classes/Util/ServiceEvents.h"
#include "Classes/Util/UserData.h"
#include "Classes/Util/ZLibHelper.h"
#include "Classes/View/ShellView.h"
#include "engine/base/Log.h"
#include "engine/text/Captions.h"

using engine::EventData;

namespace {

constexpr int kUploadAccepted = 200;
constexpr int kAlreadyUploadedToday = 505;

// The server counts slots from 1: local slot 0 is its slot 1, with the fields ArchiveCreateTime1
// and ArchiveData1.
int ServerSlot(int slot) {
  return slot + 1;
}

// Tells the player when the cloud is out of reach.
void Tell(int textCode) {
  ShellView::Instance().ShowTip(Helper::TextFromCode(textCode));
}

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
  // The map is static and outlives the instance. Left filled, it would keep the next InitArchive
  // from asking the server.
  s_archiveMap.clear();
}

CloudKitManager_Bridge::CloudKitManager_Bridge(Restartable<CloudKitManager_Bridge>::Key) {
  AddListener();
}

CloudKitManager_Bridge::~CloudKitManager_Bridge() {
  // The callbacks hold this, so none may stay registered once the bridge is gone.
  for (const engine::ListenerId id : listeners_) engine::Events::instance().remove(id);
}

void CloudKitManager_Bridge::AddListener() {
  engine::Events& events = engine::Events::instance();
  listeners_.push_back(events.listen(ServiceEvent::kCloudCopiesRead,
                                     [this](const EventData& event) { OnDownloaded(event); }));
  for (int slot = 0; slot < UserData::kSlotCount; ++slot) {
    // Each slot has an upload event of its own, and the callback captures the local number to know
    // whose answer it is.
    listeners_.push_back(
        events.listen(ServiceEvent::CloudCopyStored(ServerSlot(slot)),
                      [this, slot](const EventData& event) { OnUploaded(slot, event); }));
  }
}

bool CloudKitManager_Bridge::isCloudEnabled() {
  return HttpHelper::Instance().userID != HttpHelper::kNoUser;
}

void CloudKitManager_Bridge::ShowMessge(Message message) {
  switch (message) {
    case Message::NotConnected: return Tell(TextCode::NotConnected);
    case Message::Uploaded: return Tell(TextCode::UploadDone);
    case Message::Downloaded: return Tell(TextCode::DownloadDone);
    case Message::TimedOut: return Tell(TextCode::ArchiveTimeout);
    case Message::UploadedToday: return Tell(TextCode::UploadedToday);
  }
}

bool CloudKitManager_Bridge::InitArchive() {
  // The connection is checked first, so a player who is not connected gets the tip even when
  // copies are already here.
  if (!RequireCloud() || !s_archiveMap.empty()) return false;
  HttpHelper& server = HttpHelper::Instance();
  server.archiveDownload(server.userID, "");
  return true;
}

std::string CloudKitManager_Bridge::GetArchive(int slot) const {
  const auto copy = s_archiveMap.find(slot);
  if (copy == s_archiveMap.end()) return {};
  engine::Log::debug("下载存档=id{}", slot);
  return copy->second;
}

void CloudKitManager_Bridge::ForgetArchive(int slot) {
  s_archiveMap.erase(slot);
}

// SlotArchive::Make reads the current slot, while the argument only picks the server's place and
// the creation time. With any other slot, one town would be stored under another's number.
bool CloudKitManager_Bridge::SaveArchive(int slot) {
  if (!RequireCloud()) return false;
  HttpHelper& server = HttpHelper::Instance();
  server.archiveUpload(server.userID, ServerSlot(slot), SlotSummary::OfSlot(slot).createTime,
                       SlotArchive::Make());
  return true;
}

// The copy is restored into whichever slot is current; the argument only chooses the copy.
bool CloudKitManager_Bridge::LoadArchive(int slot) {
  const std::string copy = GetArchive(slot);
  if (!RequireCloud() || copy.empty()) return false;
  // The server's copy must load as a whole town before it may take a town's place.
  if (!SlotArchive::LoadsWhole(copy)) return false;
  SlotArchive::Restore(copy);
  UserData::Save();
  ShowMessge(Message::Downloaded);
  return true;
}

void CloudKitManager_Bridge::OnDownloaded(const EventData& event) {
  const ServerReply reply(event);
  // The copies are taken before the event is posted, so a listener can already read them with
  // GetArchive.
  for (int slot = 0; slot < UserData::kSlotCount; ++slot) TakeCopy(slot, reply.Data());
  // A refusal tells nothing about the copies, and an upload would replace one unseen.
  engine::Events::instance().post(ServiceEvent::kCloudCopiesFetched,
                                  reply.Data().IsObject() ? 1 : 0);
}

void CloudKitManager_Bridge::TakeCopy(int slot, const Json& data) {
  const Json& created = data[fmt::format("ArchiveCreateTime{}", ServerSlot(slot))];
  const Json& encoded = data[fmt::format("ArchiveData{}", ServerSlot(slot))];
  // A town first saved after January 2038 has a time that needs more than an int.
  if (!created.IsInt64() || !encoded.IsString()) return;
  // A creation time of 0 stores nothing, and whatever the map holds for the slot stays.
  if (created.AsInt64() != 0) ZLibHelper::zlibUncompress(s_archiveMap[slot] = encoded.AsString());

  // The server may order a restore, which the town chooser carries out if it is open.
  if (data["ArchiveFlag1"].AsInt() == 1) {
    engine::Events::instance().post(ServiceEvent::kCloudRestoreOrdered, slot);
  }
}

void CloudKitManager_Bridge::RestoreOrdered(int slot) {
  // Nobody is asked, and a server can send any town at all: the town it replaces is kept until
  // the player lets it go.
  if (!SlotArchive::LoadsWhole(GetArchive(slot))) return;
  // Keeping comes after the check above, so a copy that cannot be loaded adds no kept town, and
  // before the restore, which overwrites the slot.
  if (!KeptTowns::Keep(slot, KeptTowns::Reason::CloudRestore)) {
    return ShellView::Instance().ShowTip(engine::caption("kept.failed"));
  }
  // LoadArchive works on the current slot, so the ordered one is made current for the restore and
  // the player's own is loaded again afterwards.
  const int current = UserData::ArchiveIndex();
  UserData::LoadArchive(slot);
  LoadArchive(slot);
  UserData::LoadArchive(current);
}

void CloudKitManager_Bridge::OnUploaded(int slot, const EventData& event) {
  const int code = ServerReply(event).Code();
  if (code == kUploadAccepted) {
    // The cache goes by the server's number and the map by the local one: for slot 0, entry 1 is
    // read and entry 0 written.
    s_archiveMap[slot] = HttpHelper::s_archiveMapCache[ServerSlot(slot)];
    CloudLimits::RecordUpload(slot);
  }
  // Posted for failures too, so a waiting screen gets its answer. A second upload on the same day
  // posts 0 and then shows its own tip.
  engine::Events::instance().post(ServiceEvent::kCloudUploadAnswered,
                                  code == kUploadAccepted ? 1 : 0);
  if (code == kAlreadyUploadedToday) ShowMessge(Message::UploadedToday);
}
