/*
 * Tells a visitor which text fields of which tables follow the language, so that code such as
 * FillTableTexts needs no knowledge of any single table. Each entry pairs a field with its
 * variants through pointers to members, which are not bound to a row, so one entry serves all rows
 * of its table. The macros build these entries by pasting suffixes onto field names, which turns a
 * field or variant missing from the record into a compile error. They are undefined at the end, so
 * that their names do not leak into includers.
 */
#pragma once

#include <initializer_list>
#include <string>

#include "Classes/Config/LanguageCodes.h"
#include "Classes/Config/Tables.h"

// A shown text of a record: the field that screens read, and its variants in the order of the
// language codes.
template <class Record>
struct ShownText {
  const char* field;
  std::string Record::*current;
  // Indexed directly by language code. The macros below give three variants, in the order Hans,
  // Hant, En; if Language::Count grew, the slots left over would be null, and reading a row
  // through them is undefined behaviour.
  std::string Record::*variants[Language::Count];
};

// clang-format off
#define SHOWN_TEXT(field)                                                                       \
  ShownText<Record> {                                                                           \
    #field, &Record::field, {&Record::field##Hans, &Record::field##Hant, &Record::field##En}    \
  }

// The same, for the tables whose variants end in Ch, Zh and En, or in ZhHans, ZhHant and En.
#define SHOWN_TEXT_CH(field)                                                                    \
  ShownText<Record> {                                                                           \
    #field, &Record::field, {&Record::field##Ch, &Record::field##Zh, &Record::field##En}        \
  }
#define SHOWN_TEXT_ZH(field)                                                                    \
  ShownText<Record> {                                                                           \
    #field, &Record::field, {&Record::field##ZhHans, &Record::field##ZhHant, &Record::field##En} \
  }

// The block gives each use its own Record, the name that the field macros rely on.
// SHOWN_TEXTS(army, SHOWN_TEXT(name)) sets Record to armyConfig and calls visit("army",
// armyConfigMgr::Instance(), ...) with one entry, which leads from name to nameHans, nameHant and
// nameEn. The list dies once visit returns, so a visitor must not keep a reference to it.
#define SHOWN_TEXTS(table, ...)                                                                 \
  {                                                                                             \
    using Record = table##Config;                                                               \
    visit(#table, table##ConfigMgr::Instance(),                                                 \
          std::initializer_list<ShownText<Record>>{__VA_ARGS__});                               \
  }
// clang-format on

// Calls visit(name, table, texts) for every table with texts that screens show, building those not
// built yet. No screen shows a text that is not listed here.
template <class Visit>
void ForEachShownText(Visit visit) {
  SHOWN_TEXTS(achievement, SHOWN_TEXT(desc), SHOWN_TEXT(name));
  SHOWN_TEXTS(army, SHOWN_TEXT(name));
  SHOWN_TEXTS(assistantword, SHOWN_TEXT(text));
  SHOWN_TEXTS(building, SHOWN_TEXT(name), SHOWN_TEXT(desc));
  SHOWN_TEXTS(event, SHOWN_TEXT(text));
  SHOWN_TEXTS(expedition, SHOWN_TEXT(name));
  SHOWN_TEXTS(force, SHOWN_TEXT_CH(name), SHOWN_TEXT_CH(description));
  SHOWN_TEXTS(formula, SHOWN_TEXT_CH(name));
  SHOWN_TEXTS(gift, SHOWN_TEXT(name), SHOWN_TEXT(desc));
  SHOWN_TEXTS(hero, SHOWN_TEXT(name));
  SHOWN_TEXTS(item, SHOWN_TEXT(name), SHOWN_TEXT(desc), SHOWN_TEXT(category), SHOWN_TEXT(slotName),
              SHOWN_TEXT(className));
  SHOWN_TEXTS(loading, SHOWN_TEXT(text));
  SHOWN_TEXTS(log, SHOWN_TEXT(text));
  SHOWN_TEXTS(material, SHOWN_TEXT(name), SHOWN_TEXT(desc));
  // Spelt as in missonConfig, since the macro pastes this word into the type names.
  SHOWN_TEXTS(misson, SHOWN_TEXT(name), SHOWN_TEXT(giver), SHOWN_TEXT(place), SHOWN_TEXT(desc),
              SHOWN_TEXT(talk1), SHOWN_TEXT(talk2), SHOWN_TEXT(talk3));
  SHOWN_TEXTS(monster, SHOWN_TEXT(name), SHOWN_TEXT(desc));
  SHOWN_TEXTS(monstermenu, SHOWN_TEXT(name), SHOWN_TEXT(habitat), SHOWN_TEXT(attackStyle),
              SHOWN_TEXT(desc));
  SHOWN_TEXTS(name, SHOWN_TEXT(firstPart), SHOWN_TEXT(secondPart0), SHOWN_TEXT(secondPart1));
  SHOWN_TEXTS(npcbuffer, SHOWN_TEXT(text));
  SHOWN_TEXTS(npcinfo, SHOWN_TEXT(name), SHOWN_TEXT(age), SHOWN_TEXT(workplace),
              SHOWN_TEXT(levelFormat), SHOWN_TEXT(expHint));
  SHOWN_TEXTS(npcstory, SHOWN_TEXT(title), SHOWN_TEXT(text));
  SHOWN_TEXTS(quality, SHOWN_TEXT(name));
  SHOWN_TEXTS(questtype, SHOWN_TEXT(desc));
  SHOWN_TEXTS(sign, SHOWN_TEXT_CH(label1), SHOWN_TEXT_CH(label2), SHOWN_TEXT_CH(label3),
              SHOWN_TEXT_CH(label4), SHOWN_TEXT_CH(label5), SHOWN_TEXT_CH(label6),
              SHOWN_TEXT_CH(label7));
  SHOWN_TEXTS(skill, SHOWN_TEXT_ZH(name), SHOWN_TEXT_ZH(desc));
  SHOWN_TEXTS(skin, SHOWN_TEXT_CH(intro));
  SHOWN_TEXTS(sphero, SHOWN_TEXT(name), SHOWN_TEXT(source));
  // COLUMNS gives a pack just the three variants, so its name is filled through this entry;
  // goldbuy and tokenbuy load a single name and have no variants to pick from.
  SHOWN_TEXTS(tokenshop, SHOWN_TEXT_CH(name));
  SHOWN_TEXTS(townclass, SHOWN_TEXT(name));
  SHOWN_TEXTS(townname, SHOWN_TEXT(name));
  SHOWN_TEXTS(warning, SHOWN_TEXT(text));
  SHOWN_TEXTS(wordtext, SHOWN_TEXT(title), SHOWN_TEXT(text));
}

#undef SHOWN_TEXTS
#undef SHOWN_TEXT
#undef SHOWN_TEXT_CH
#undef SHOWN_TEXT_ZH
