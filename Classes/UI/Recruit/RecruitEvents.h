#pragma once

// What the recruitment screens tell whoever is open.
namespace RecruitEvents {

// A candidate has joined the town. The hero list and the
// recruitment screen count again.
inline constexpr const char* kHired = "RecruitHired";

}  // namespace RecruitEvents
