#pragma once

// The traveller who brings the town a gift once a day.
namespace AdVisitor {

inline constexpr int kUnavailable = -1;

// The skeleton of the one who is visiting.
const char* Figure();
// Today's gifts have all been given. Helper::CheckingAdShow starts each new day.
bool IsDoneForToday();
// Grants the visitor's box, chooses the next visitor and saves. It does not ask whether one is due.
void Claim();
// Counts the last claim as a minute earlier, so that a countdown never ends just short of its goal.
void BackdateLastClaim();

}  // namespace AdVisitor

namespace Helper {

// The day's number of claims when a gift is due. Otherwise AdVisitor::kUnavailable, and `wait`
// becomes the seconds until the next chance, unless the clock has been set back.
int CheckingAdShow(int& wait);

}  // namespace Helper

// Has the device show a rewarded advertisement.
void jniShowAd();
