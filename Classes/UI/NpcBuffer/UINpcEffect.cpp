/*
 * Draws one keeper's panel from the config tables and the experience totals, all looked up by the
 * panel's tag. UpdateInfo redraws everything, takes the bonus text from NpcBonusLines and then
 * fits the details box to it. PortraitOf names the picture both there and in the read-ahead, so
 * the two can't drift apart.
 */
#include "Classes/UI/NpcBuffer/UINpcEffect.h"

#include "Classes/Config/NpcTables.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Pokedex/UIPokekdexPage3_2.h"
#include "Classes/Util/Format.h"
#include "engine/layout/LayoutRoot.h"

namespace {

std::string PortraitOf(const npcinfoConfig& profile) {
  return Helper::Format("ui_tj_npc%d_2.png", profile.id);
}

// The portrait goes by the keeper whose tag the room gives the panel, so the room's layout cannot
// name it: read ahead with the room's other pictures, where made as the room opened it held the
// room's first frame back.
const bool kPortraitReadWithTheRoom = engine::registerNestedPictures(
    UINpcEffect::UsualLayout(), [](const engine::Element& element) -> std::vector<std::string> {
      const auto tag = element.attributes.find("tag");
      // An element without a tag, or whose tag leads to a profile with id 0, adds no picture.
      if (tag == element.attributes.end()) return {};
      const npcinfoConfig& profile =
          npcinfoConfigMgr::Instance().Get(std::atoi(tag->second.c_str()));
      if (profile.id == 0) return {};
      return {PortraitOf(profile)};
    });

}  // namespace

std::string NpcBonusLines(int npc, int level) {
  std::string lines;
  int number = 0;
  for (const auto [type, value] : npclvConfigMgr::Instance().Get(npc, level).Buffs()) {
    // Empty buffs are skipped before the number goes up, so the list has no gaps: if the second of
    // three is empty, the others are numbered 1 and 2.
    if (type == 0 || value == 0.f) continue;
    lines += Helper::Format("%d.", ++number);
    // A type that the table lacks still gets its number and line break, only without text.
    if (const npcbufferConfig* bonus = npcbufferConfigMgr::Instance().Find(type)) {
      lines += Helper::Format(bonus->text, static_cast<double>(value));
    }
    lines += '\n';
  }
  return lines;
}

void UINpcEffect::Bind(Binder& b) {
  b.Member("mPortrait", mPortrait);
  b.Member("mDetails", mDetails);
  b.Member("mText0", mText0);
  b.Member("mLv", mLv);
  b.Member("mExp", mExp);
  b.Member("mText1", mText1);
  b.Button("OnNpcPoke", &UINpcEffect::OnNpcPoke);
}

void UINpcEffect::UpdateInfo() {
  const auto standing = Standing();
  const auto& totals = DataManager::Instance().npcExp;
  // Both figures count from the start of the current level: a total of 250 in a level that runs
  // from 100 to 300 shows as Exp:150/200. Without a total, gained is 0; without a next level,
  // needed is 0.
  const int gained = totals.contains(tag()) ? totals.at(tag()) - standing.levelStartExp : 0;
  const int needed = standing.nextLevelExp > 0 ? standing.nextLevelExp - standing.levelStartExp : 0;
  const npcinfoConfig& profile = npcinfoConfigMgr::Instance().Get(tag());

  if (profile.id != 0) UpdateFrame(mPortrait, PortraitOf(profile));
  mText0->setText(profile.expHint);
  mExp->setText(Helper::Format("Exp:%d/%d", gained, needed));
  UpdateLable(mLv, "Lv.%d", standing.level);
  mText1->setText(NpcBonusLines(tag(), standing.level));

  constexpr float kPadding = 36.f;
  Node* lines = mText1->parent();
  lines->arrange();
  mDetails->setSize({mDetails->size().width, lines->size().height + kPadding});
  lines->setY(mDetails->size().height / 2);
}

void UINpcEffect::OnNpcPoke(Sender, Event) {
  if (!UIPokekdexPage3_2::Self())
    UIPokekdexPage3_2::Open()->LoadItems(tag(), UIPokekdexPage3_2::Setting::kAlone);
}
