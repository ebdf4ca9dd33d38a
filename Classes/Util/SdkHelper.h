#pragma once

#include <string>

#include "Classes/Util/Restartable.h"
#include "engine/base/Events.h"

// The stores that the game can be built for. Login, payment and sharing differ between them.
namespace Channel {

inline constexpr int kTest = 0;
inline constexpr int kBuiltIn = 1;
inline constexpr int kYingYongBao = 2;
inline constexpr int kHuoXing = 3;
inline constexpr int kYiJie = 4;
inline constexpr int kUc = 5;
inline constexpr int kSogou = 6;
inline constexpr int kLianXiang = 7;
// Logs the player in with the store's own account first.
inline constexpr int kStoreLogin = 8;
// Has the server check the store's receipt of each payment.
inline constexpr int kReceiptCheck = 9;

}  // namespace Channel

// The sales channel and the version of this build.
class SdkHelper {
 public:
  static SdkHelper& Instance();
  // Drops the settings, so that the next Instance() starts as in a new run.
  static void Destroy();

  explicit SdkHelper(Restartable<SdkHelper>::Key);
  ~SdkHelper();

  int GetChannelId() const { return channelId; }
  // Lets a test stand in for a build made for another channel.
  void SetChannelId(int channel);
  bool IsYingYongBaoOpen() const { return yingYongBaoOpen; }
  bool IsHuoXingOpen() const { return huoXingOpen; }
  bool IsYiJieOpen() const { return yiJieOpen; }
  int GetPayType() const;

  int GetVersion() const { return version; }
  // The version as it is shown and sent: "2.911".
  std::string GetVersionText() const;
  // Asks the server whether this version is still current, and nags the player when it is not.
  bool CheckVersion();
  // The server's answer to CheckVersion.
  static constexpr const char* kVersionEvent = "versionMsg";

  // The current slot's sharing rewards have not yet been re-opened for this version.
  bool IsCanShare() const;
  void UpdateShareVersion();

 private:
  void OnVersion(const engine::EventData& event);

  int channelId = Channel::kBuiltIn;
  int version = 2911;
  bool yingYongBaoOpen = false;
  bool huoXingOpen = false;
  bool yiJieOpen = false;
};

class OpenUDIDHelper {
 public:
  // The device id. It is the account's only credential: never log or show it.
  static std::string getUniquePsuedoID();
};

// The hook for a channel that keeps saves of its own. No channel does.
class SaveHelper {
 public:
  static std::string Save() { return {}; }
  static void Load(const std::string& /*text*/) {}
};
