#include "Classes/Config/TableTexts.h"

#include "Classes/Config/Tables.h"

namespace {

int filledLanguage = Language::Hans;

// A shown text of a record and its variants, in the order of the language codes.
template <class Record>
struct Text {
  std::string Record::*current;
  std::string Record::*variants[Language::Count];
};

#define TEXT(field)                                                  \
  {                                                                  \
    &Record::field, {                                                \
      &Record::field##Hans, &Record::field##Hant, &Record::field##En \
    }                                                                \
  }

template <class Manager>
void Fill(Manager& table, int language,
          std::initializer_list<Text<typename Manager::Record>> texts) {
  table.ForEachRow([&](auto& row) {
    for (const auto& text : texts) row.*text.current = row.*text.variants[language];
  });
}

#define FILL(table, ...)                                         \
  {                                                              \
    using Record = table##Config;                                \
    Fill(table##ConfigMgr::Instance(), language, {__VA_ARGS__}); \
  }

}  // namespace

int TableLanguage() {
  return filledLanguage;
}

void FillTableTexts(int language) {
  if (!Language::IsKnown(language)) return;
  filledLanguage = language;
  FILL(achievement, TEXT(desc), TEXT(name));
  FILL(army, TEXT(name));
  FILL(assistantword, TEXT(text));
  FILL(building, TEXT(name), TEXT(desc));
  FILL(event, TEXT(text));
  FILL(expedition, TEXT(name));
  FILL(force, TEXT(name), TEXT(desc));
  FILL(formula, TEXT(name));
  FILL(gift, TEXT(name), TEXT(desc));
  FILL(hero, TEXT(name));
  FILL(item, TEXT(name), TEXT(desc), TEXT(category), TEXT(slotName), TEXT(className));
  FILL(loading, TEXT(text));
  FILL(log, TEXT(text));
  FILL(material, TEXT(name), TEXT(desc));
  FILL(misson, TEXT(name), TEXT(giver), TEXT(place), TEXT(desc), TEXT(talk1), TEXT(talk2),
       TEXT(talk3));
  FILL(monster, TEXT(name), TEXT(desc));
  FILL(monstermenu, TEXT(name), TEXT(habitat), TEXT(attackStyle), TEXT(desc));
  FILL(name, TEXT(firstPart), TEXT(secondPart0), TEXT(secondPart1));
  FILL(npcbuffer, TEXT(text));
  FILL(npcinfo, TEXT(name), TEXT(age), TEXT(workplace), TEXT(levelFormat), TEXT(expHint));
  FILL(npcstory, TEXT(title), TEXT(text));
  FILL(quality, TEXT(name));
  FILL(questtype, TEXT(desc));
  FILL(sign, TEXT(label1), TEXT(label2), TEXT(label3), TEXT(label4), TEXT(label5), TEXT(label6),
       TEXT(label7));
  FILL(skill, TEXT(name), TEXT(desc));
  FILL(skin, TEXT(desc));
  FILL(sphero, TEXT(name), TEXT(source));
  FILL(tokenshop, TEXT(name));
  FILL(townclass, TEXT(name));
  FILL(townname, TEXT(name));
  FILL(warning, TEXT(text));
  FILL(wordtext, TEXT(title), TEXT(text));
}
