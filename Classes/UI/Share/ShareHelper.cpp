/*
 * Builds the sharing setup from environment variables, registers it with the platform services,
 * and composes and sends each share. OnShare joins the fields of one platform with those common to
 * all, and the outcome comes back to shareContentResultHandler. That posts kShared on success,
 * which UIShare listens for to pay the reward. No state is kept here: the settings are read from
 * the environment each time they are needed.
 */
#include "Classes/UI/Share/ShareHelper.h"

#include <cjson/cJSON.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "Classes/Actions/StoreActions.h"
#include "Classes/Config/TextCode.h"
#include "Classes/Data/Helper.h"
#include "Classes/Util/SdkHelper.h"
#include "Classes/Util/ServiceEvents.h"
#include "engine/base/Log.h"

namespace {

using Dictionary = PlatformServices::Dictionary;

constexpr const char* kServiceName = "ShareSDK";
constexpr const char* kBanner = "banner.png";

// An unset variable becomes an empty string, since a std::string must not be built from a null
// pointer.
std::string ShareSetting(const std::string& name) {
  const char* value = std::getenv(("BRACKENHOLT_SHARE_" + name).c_str());
  return value ? value : "";
}

// Returns one JSON object that maps each platform code to an object of its settings, or "{}" if
// the text cannot be printed.
std::string PlatformConfiguration() {
  const std::string friends =
      SdkHelper::Instance().IsYingYongBaoOpen() ? "FRIENDS_STORE" : "FRIENDS";
  // The friends entry is keyed 997 here, while a share to friends is sent with kFriends, which is
  // 23.
  const std::pair<const char*, Dictionary> platforms[] = {
      {"1",
       {{"app_key", ShareSetting("MICROBLOG_KEY")},
        {"app_secret", ShareSetting("MICROBLOG_SECRET")},
        {"redirect_uri", ShareSetting("SITE_URL")}}},
      {"997",
       {{"app_id", ShareSetting(friends + "_KEY")},
        {"app_secret", ShareSetting(friends + "_SECRET")}}},
      {"10",
       {{"api_key", ShareSetting("PAGE_KEY")},
        {"app_secret", ShareSetting("PAGE_SECRET")},
        {"display_name", kServiceName}}},
  };

  // Deleting the root frees the whole tree, so the objects added to it below must not be freed on
  // their own.
  const std::unique_ptr<cJSON, decltype(&cJSON_Delete)> root(cJSON_CreateObject(), cJSON_Delete);
  for (const auto& [code, entries] : platforms) {
    cJSON* platform = cJSON_AddObjectToObject(root.get(), code);
    for (const auto& [key, value] : entries)
      cJSON_AddStringToObject(platform, key.c_str(), value.c_str());
  }
  // cJSON allocates this text separately from the tree; it is freed after the return value has
  // copied it.
  const std::unique_ptr<char, decltype(&cJSON_free)> text(cJSON_PrintUnformatted(root.get()),
                                                          cJSON_free);
  return text ? text.get() : "{}";
}

std::string StoreLink() {
  if (!SdkHelper::Instance().IsYingYongBaoOpen()) return ShareSetting("LINK");
  return ShareSetting("STORE_URL") +
         "/myapp/detail.htm?apkName=" + PlatformServices::Instance().GetPackageName();
}

// What only that platform is told. Empty for an unknown one.
Dictionary PlatformContent(int platform) {
  const std::string title = Helper::TextFromCode(TextCode::ShareTitle);
  switch (platform) {
    case ShareHelper::kMicroblog:
      return {{"imagePath", kBanner}, {"image", ShareSetting("MICROBLOG_PICTURE")}, {"type", "2"}};
    case ShareHelper::kFriends:
      return {{"title", title}, {"imageUrl", ShareSetting("FRIENDS_PICTURE")}, {"type", "2"}};
    case ShareHelper::kSocialPage:
      return {{"title", title},       {"url", ShareSetting("LINK")},
              {"site", kServiceName}, {"siteUrl", ShareSetting("SITE_URL")},
              {"imagePath", kBanner}, {"type", "0"}};
    default: return {};
  }
}

}  // namespace

void ShareHelper::InitShareSDK() {
  PlatformServices::Instance().RegisterShare(ShareSetting("KEY"), ShareSetting("SECRET"),
                                             PlatformConfiguration());
  // UIShare calls this method before it draws its badges, so they already show the renewed
  // rewards.
  StoreActions::RenewShareRewards(std::vector<int>(kPlatforms.begin(), kPlatforms.end()));
}

void ShareHelper::OnShare(int platform) {
  Dictionary content = PlatformContent(platform);
  // Empty content is the sign of an unknown platform, so a new platform must return at least one
  // field from PlatformContent.
  if (content.empty()) return;
  // The link follows the text directly, so any space between them has to be part of the text.
  content["text"] = Helper::TextFromCode(TextCode::ShareText) + StoreLink();
  content["client_share"] = "1";
  content["api_share"] = "1";
  PlatformServices::Instance().Share(platform, content, shareContentResultHandler);
}

void ShareHelper::shareContentResultHandler(int /*requestId*/, PlatformServices::ShareState state,
                                            int platform, const Dictionary& result) {
  using enum PlatformServices::ShareState;
  switch (state) {
    case Success:
      engine::Log::debug("Success");
      // Only a success is posted as an event; a failure or a cancelled share is just logged and so
      // leads to no reward.
      engine::Events::instance().post(ServiceEvent::kShared, platform);
      break;
    case Fail:
      engine::Log::debug("Fail");
      // The values may be tokens, so they are shown masked.
      for (const auto& [key, value] : result) {
        engine::Log::debug("key = {}", key);
        if (engine::Log::verbose()) engine::Log::debug("value = {}", engine::Log::masked(value));
      }
      break;
    case Cancel: engine::Log::debug("Cancel"); break;
  }
}
