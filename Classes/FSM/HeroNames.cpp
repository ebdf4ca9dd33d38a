/*
 * Makes the texts, colours and file names by which an adventurer is shown. Names come either as
 * plain text or as codes for the log, and picture names split into special adventurers, known by
 * spId, and the rest, known by class and gender.
 */
#include <fmt/format.h>
#include <fmt/printf.h>

#include <algorithm>

#include "Classes/Config/GameIds.h"
#include "Classes/Config/HeroTables.h"
#include "Classes/Config/TextCode.h"
#include "Classes/Data/Helper.h"
#include "Classes/FSM/Hero.h"

namespace {

struct QualityLook {
  int textCode;
  engine::Color color;
};

// From ordinary to legendary.
constexpr QualityLook kQualityLooks[] = {
    {TextCode::QualityOrdinary, {255, 255, 255}}, {TextCode::QualityExcellent, {35, 255, 0}},
    {TextCode::QualityRefined, {2, 150, 255}},    {TextCode::QualityEpic, {255, 0, 255}},
    {TextCode::QualityLegend, {255, 200, 0}},
};

// Quality counts from 1 and the table from 0. Values outside are pulled to the nearest end, so 0
// looks ordinary and 9 legendary.
const QualityLook& LookOf(int quality) {
  return kQualityLooks[std::clamp<int>(quality, 1, std::size(kQualityLooks)) - 1];
}

// Special adventurer 3 with kind 's' gives herosp03_s.png; class 2 with gender 1 and picture 4
// gives hero0214_s.png.
std::string Portrait(const Hero& hero, char kind) {
  if (hero.IsSpecial()) return fmt::format("herosp{:02}_{}.png", hero.spId, kind);
  return fmt::format("hero{:02}{}{}_{}.png", hero.classId, hero.gender, hero.picture, kind);
}

}  // namespace

std::string Hero::GetName(bool generated) const {
  return generated || customName.empty() ? generatedName : customName;
}

std::string Hero::GetClassName(bool withName, bool coded) const {
  if (!coded)
    return withName ? Helper::JoinClassAndName(ClassString(classId), GetName())
                    : ClassString(classId);
  // Class 21 alone becomes c21. The longer code is built from the generated name's id, so a
  // nickname does not show in it.
  if (!withName) return fmt::format("c{}", classId);
  return fmt::format("c{}&h{}", classId, MakeNameCode(nameId, gender));
}

std::string Hero::AdvisorText() const {
  return fmt::sprintf(Helper::TextFromCode(TextCode::HeroAdvisorTag), level, ClassString(classId),
                      GetName(false));
}

std::string Hero::ClassString(int classId) {
  return heroConfigMgr::Instance().Get(classId).name;
}

std::string Hero::QualityString(int quality) {
  return Helper::TextFromCode(LookOf(quality).textCode);
}

engine::Color Hero::QualityColor(int quality) {
  return LookOf(quality).color;
}

std::string Hero::GetAniFileName() const {
  if (IsSpecial()) return fmt::format("sphero{:02}", spId);
  // Unlike the portrait this leaves out the picture number, so all variants of a class and gender
  // share one animation.
  return fmt::format("hero{:02}{}", classId, gender);
}

std::string Hero::GetTxSFileName() const {
  return Portrait(*this, 's');
}

std::string Hero::GetTxBFileName() const {
  return Portrait(*this, 'b');
}

std::string Hero::GetDeadFileName() const {
  return Portrait(*this, 'd');
}
