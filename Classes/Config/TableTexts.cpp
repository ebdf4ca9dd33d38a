/*
 * Copies the chosen language's variant over the current text of each row and remembers that
 * language, turning unknown codes away before anything is stored or indexed.
 */
#include "Classes/Config/TableTexts.h"

#include "Classes/Config/ShownTexts.h"

namespace {

int filledLanguage = Language::Hans;

}  // namespace

int TableLanguage() {
  return filledLanguage;
}

void FillTableTexts(int language) {
  if (!Language::IsKnown(language)) return;
  filledLanguage = language;
  ForEachShownText([language](const char*, auto& table, const auto& texts) {
    table.ForEachRow([&](auto& row) {
      for (const auto& text : texts) row.*text.current = row.*text.variants[language];
    });
  });
}
