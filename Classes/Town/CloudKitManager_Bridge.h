#pragma once

#include <map>
#include <string>
#include <vector>

#include "Classes/Util/Restartable.h"
#include "engine/base/Events.h"

class Json;

// Backs the save slots up to the game server and restores them from it. What the server answers
// is posted as ServiceEvents for the screens.
class CloudKitManager_Bridge {
 public:
  enum class Message { NotConnected, Uploaded, Downloaded, TimedOut, UploadedToday };

  static CloudKitManager_Bridge& Instance();
  // Drops the bridge and its copies, so that the next Instance() starts as in a new run.
  static void Destroy();

  explicit CloudKitManager_Bridge(Restartable<CloudKitManager_Bridge>::Key);
  ~CloudKitManager_Bridge();

  // The server knows the player.
  static bool isCloudEnabled();
  static void ShowMessge(Message message);

  // Fetches the cloud copies, unless some are here already. False when nothing was asked; the
  // answer comes as ServiceEvent::kCloudCopiesFetched.
  bool InitArchive();
  // The slot's cloud copy, or an empty text.
  std::string GetArchive(int slot) const;
  // Drops the slot's cloud copy, one that cannot be read: the slot shows none from then on.
  void ForgetArchive(int slot);
  // For these two the slot must be the current one. False when nothing was sent; the answer comes
  // as ServiceEvent::kCloudUploadAnswered.
  bool SaveArchive(int slot);
  // False, with the slot unchanged, when there is no sound copy.
  bool LoadArchive(int slot);
  // Restores the slot from its copy, as the server ordered (ServiceEvent::kCloudRestoreOrdered),
  // keeping the town it replaces. The current slot stays current.
  void RestoreOrdered(int slot);

  // The SlotArchive text that the server holds for each slot.
  static inline std::map<int, std::string> s_archiveMap;

 private:
  void AddListener();
  void OnDownloaded(const engine::EventData& event);
  void TakeCopy(int slot, const Json& data);
  void OnUploaded(int slot, const engine::EventData& event);

  std::vector<engine::ListenerId> listeners_;
};
