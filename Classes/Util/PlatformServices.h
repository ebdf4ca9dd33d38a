#pragma once

#include <functional>
#include <map>
#include <string>

// What the game asks of the device it runs on. platform/ installs the desktop's services; this base
// class stays silent. Answers come once, on the main thread and on a later frame, through the
// functions of NativeCallbacks.h.
class PlatformServices {
 public:
  using Dictionary = std::map<std::string, std::string>;
  enum class ShareState { Success = 1, Fail = 2, Cancel = 3 };
  using ShareCallback =
      std::function<void(int requestId, ShareState, int platformType, const Dictionary& result)>;

  static PlatformServices& Instance();
  // The caller keeps ownership. Null goes back to silence.
  static void Install(PlatformServices* services);

  virtual ~PlatformServices() = default;

  // A stable id of this device, or an empty text.
  virtual std::string getUniquePsuedoID() { return {}; }
  // 0 simplified Chinese, 1 traditional Chinese, 2 English.
  virtual int GetSysLanguage() { return 0; }
  virtual std::string GetPackageName() { return "org.quillmoor.tarnwick"; }

  // The sales channel's own account. DoLogin is answered by Native::DoLoginCb.
  virtual void DoLogin() {}
  virtual void DoEnter(int /*slotNumber*/, const std::string& /*townName*/) {}
  virtual void ReturnToHome() {}

  // Answered by Native::PayResult.
  virtual void AndroidPay(int /*packId*/, const std::string& /*payload*/, int /*mode*/) {}
  // Amounts are in hundredths. CheckPayLimit is answered by Native::PayLimitResult.
  virtual void CheckPayLimit(int /*amount*/) {}
  virtual void PaySuccess(int /*amount*/) {}

  // Answered by Native::nativeShowAdComplete.
  virtual void jniShowAd() {}

  // The configuration is a JSON object of each social platform's settings.
  virtual void RegisterShare(const std::string& /*appKey*/, const std::string& /*appSecret*/,
                             const std::string& /*configuration*/) {}
  virtual void Share(int /*platformType*/, const Dictionary& /*content*/, ShareCallback /*done*/) {}
};

void DoAndroidPay(int packId, const std::string& payload, int mode);
void AntiAddictionKit_CheckPayLimit(int amount);
void AntiAddictionKit_PaySuccess(int amount);
