#pragma once

#include <array>
#include <string>
#include <string_view>

#include "Classes/Data/DataManager.h"
#include "Classes/Util/Format.h"
#include "engine/text/Captions.h"

// The town's looks, by number: its own, and the winter festival.
namespace Skins {

inline constexpr int kWinter = 1;
inline constexpr std::array<std::string_view, 2> kPictureStems{"csxz", "dmj"};
inline constexpr int kCount = kPictureStems.size();

inline bool Exists(int skin) {
  return skin >= 0 && skin < kCount;
}
inline bool IsOwned(int skin) {
  return Exists(skin) && (DataManager::Instance().GetSkinData() >> skin & 1) != 0;
}
inline bool IsInUse(int skin) {
  return DataManager::Instance().currentSkin == skin;
}

// These two take a skin that exists.
inline std::string Name(int skin) {
  return engine::caption(Helper::Format("skin.name%d", skin));
}
inline std::string Picture(int skin, std::string_view variant) {
  return Helper::Format("ui_zhuangban_%s_%s.png", kPictureStems.at(skin), variant);
}

}  // namespace Skins
