#pragma once

// The members of the "base" section, which the slot lists read without loading the town.
namespace BaseKey {
// The section's one member, which holds the others.
inline constexpr const char* kRecord = "0";

inline constexpr const char* kWorldExp = "0";
inline constexpr const char* kGold = "1";
inline constexpr const char* kDiamonds = "2";
inline constexpr const char* kGreenPoints = "3";
inline constexpr const char* kBluePoints = "4";
inline constexpr const char* kPurplePoints = "5";
inline constexpr const char* kNextRecruitTime = "6";
inline constexpr const char* kPlazaRewardTime = "7";
inline constexpr const char* kTownRewardTime = "8";
inline constexpr const char* kMissionCountdown = "9";
inline constexpr const char* kTownName = "10";
inline constexpr const char* kSaveTime = "11";
inline constexpr const char* kFirstSaveTime = "16";
inline constexpr const char* kTownNameId = "17";
inline constexpr const char* kHeroCards = "18";
inline constexpr const char* kTownClass = "22";
inline constexpr const char* kCheckValue = "23";
inline constexpr const char* kRunes = "24";
inline constexpr const char* kRuneGrant = "28";
inline constexpr const char* kGashaponDraws = "29";
inline constexpr const char* kCurrentSkin = "30";
inline constexpr const char* kOwnedSkins = "31";
}  // namespace BaseKey

// Whether the base record gets a check value, and has it verified.
inline constexpr bool g_bXXH32Check = true;
