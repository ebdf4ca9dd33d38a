#pragma once

#include <array>
#include <string>

#include "Classes/Util/PlatformServices.h"

// The game's side of the device's sharing service. Credentials and addresses come from the
// BRACKENHOLT_SHARE_* environment variables (docs/sharing.md), and are empty without them.
class ShareHelper {
 public:
  enum Platform { kMicroblog = 1, kFriends = 23, kSocialPage = 10 };
  // In the order of the dialog's buttons, and of a slot's bits in the server's share state.
  static constexpr std::array kPlatforms = {kMicroblog, kFriends, kSocialPage};

  // Registers the platforms, and makes the slot's rewards payable again in a new version.
  static void InitShareSDK();
  // An unknown platform is ignored.
  static void OnShare(int platform);
  static void shareContentResultHandler(int requestId, PlatformServices::ShareState state,
                                        int platform, const PlatformServices::Dictionary& result);
};
