#include "Classes/Data/AdvisorReports.h"

#include <vector>

#include "Classes/Config/NpcTables.h"
#include "Classes/Data/Arithmetic.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/Helper.h"
#include "Classes/View/TownView.h"
#include "engine/base/Random.h"

using engine::Random;

namespace {

// The countdowns as the launch staggered them, by rule id.
std::map<int, int>& Staggered() {
  static std::map<int, int> countdowns;
  return countdowns;
}

}  // namespace

void AdvisorReports::CheckCondition(int kind, int index, const std::string& fillText) {
  Helper::ResetCd(kind, index, fillText);
}

void AdvisorReports::StaggerCountdowns(std::map<int, int> countdowns) {
  Staggered() = std::move(countdowns);
  RestartCountdowns();
}

void AdvisorReports::RestartCountdowns() {
  for (auto& [id, rule] : assistantConfigMgr::Instance()) {
    const auto staggered = Staggered().find(id);
    rule.countdown = staggered != Staggered().end() ? staggered->second : 0;
  }
}

namespace Helper {

void ResetCd(const assistantConfig& rule, const std::string& fillText) {
  if (Random::rules().range(0, 100) >= rule.chanceHigh - rule.chanceLow) return;
  const std::vector<int> lines = SplitInts(rule.words);
  if (lines.empty()) return;

  for (auto& [id, other] : assistantConfigMgr::Instance()) {
    if (other.kind == rule.kind) other.countdown = other.cooldownTime;
  }
  // Its time in 64 bits: as an int, every message after January 2038 was dated on the 19th.
  DataManager::Instance().advisorMessages.push_back({.adviceId = rule.id,
                                                     .createTime = WallClockTime(),
                                                     .wordId = Random::rules().pick(lines),
                                                     .param = fillText});
  TownView::Instance().ShowAdvice(rule.portrait);
}

void ResetCd(int kind, int index, const std::string& fillText) {
  for (const auto& [id, rule] : assistantConfigMgr::Instance()) {
    if (rule.kind == kind && rule.index == index) ResetCd(rule, fillText);
  }
}

}  // namespace Helper
