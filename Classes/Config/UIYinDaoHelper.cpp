/*
 * Holds the tutorial hints, in Chinese, as one list of lines per topic, and hands them out a line
 * at a time. The lists are gathered into tips by position, so a TipGroup's number is its place
 * there: 3 picks tip3. As tips copies the lists during static initialisation, which follows the
 * order of definition, it has to stay below them.
 */
#include "Classes/Config/UIYinDaoHelper.h"

// clang-format off
const UIYinDaoHelper::Lines UIYinDaoHelper::tip0 = {
  "镇长您好！欢迎您的到来！",
  "为了方便您对小镇的管理，我介绍一下小镇的情况。",
  "您可以随意点击最下方的按键。",
};
const UIYinDaoHelper::Lines UIYinDaoHelper::tip1 = {
  "招募更多更强的冒险者，能让小镇越发蓬勃发展。",
  "在冒险者界面的列表里，点击“招募新冒险者”，就可以打开冒险者招募界面了。",
};
const UIYinDaoHelper::Lines UIYinDaoHelper::tip2 = {
  "每隔一段时间可以获得一次免费刷新冒险者的机会，当然，也可以使用水晶立即刷新。",
};
const UIYinDaoHelper::Lines UIYinDaoHelper::tip3 = {
  "选择副本，点击“派遣”，选择了冒险者后会自动探索副本。通关后会开启高级副本。",
};
const UIYinDaoHelper::Lines UIYinDaoHelper::tip4 = {
  "将左侧雇佣的冒险者拖拽到右侧的队伍中，即可开始探索。",
  "如果没有可派遣的冒险者，可以去冒险者界面使用金币雇佣。",
};
const UIYinDaoHelper::Lines UIYinDaoHelper::tip5 = {
  "选择冒险者，然后点击“雇佣”按键，就完成雇佣了, 雇佣后的冒险者可派遣到您指定的区域探索。",
};
const UIYinDaoHelper::Lines UIYinDaoHelper::tip6 = {
  "满足相应的条件，就能建造或升级建筑。",
  "建造商店，可以制造和上架商店对应类型的装备。",
};
const UIYinDaoHelper::Lines UIYinDaoHelper::tip7 = {
  "选择要制造的装备配方，点击制造，选择要制造的数量即可。。",
};
const UIYinDaoHelper::Lines UIYinDaoHelper::tip8 = {
  "如果装备制造完成，请立马上架吧。",
  "上架后的装备会出现在对应商店的货架上，有需要的冒险者会前往购买。",
};
const UIYinDaoHelper::Lines UIYinDaoHelper::tip9 = {
  "您可以发布任务，向冒险者收购材料。",
  "调节要收购的材料数量，点击“发布”按键，就只需等待冒险者来交纳材料啦。",
};
const UIYinDaoHelper::Lines UIYinDaoHelper::tip10 = {
  "调节不同的研发点数数量，点击“研发”按键，就可以研发装备配方了。",
  "投入的研发点数类型和数量不同，研发出的装备配方也不同。",
};
const UIYinDaoHelper::Lines UIYinDaoHelper::tip11 = {
  "选择任意一个职业建筑里的技能，满足研究条件，您就能研究技能了。",
  "冒险者达到指定等级，会自动前往对应职业建筑学习技能。",
};
// clang-format on

const std::vector<UIYinDaoHelper::Lines> UIYinDaoHelper::tips = {
    tip0, tip1, tip2, tip3, tip4, tip5, tip6, tip7, tip8, tip9, tip10, tip11};

std::string UIYinDaoHelper::Line(TipGroup group, int line) {
  const int list = static_cast<int>(group);
  // The comparison is signed on both sides, so a negative number is caught instead of wrapping to
  // a huge index.
  if (list < 0 || list >= std::ssize(tips)) return {};
  const Lines& lines = tips[list];
  // Past the end the text is empty: group 1 has two lines, so 0 and 1 give text and 2 gives an
  // empty string.
  return line >= 0 && line < std::ssize(lines) ? lines[line] : std::string();
}
