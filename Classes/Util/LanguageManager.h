#pragma once

#include "Classes/Config/TableTexts.h"

// The language switch. A language is one of the codes in `Language`.
class LanguageManager {
 public:
  static LanguageManager& Instance();

  // At launch: notes the system language and applies the stored choice, or the system language
  // when no usable choice is stored.
  void ApplyStoredLanguage();

  // Stores the choice and applies it to the search paths, the tables and the login screen.
  void SetLanguage(int language);
  int GetLanguage() const { return language_; }
  int GetSysLanguage() const;

  // Rebuilds the folders that assets are looked for in, for a language and the town skin in use.
  void LoadPath(int language);
  // Tells whether the town wears its winter skin, whose scenes have folders of their own.
  // InstallRulesHooks (Town/RulesHooks.h) installs it; without it the ordinary scenes are used.
  void SetWinterQuery(bool (*isWinter)()) { isWinter_ = isWinter; }
  // Copies the language's texts into the tables' current-language fields.
  void LoadCsv(int language);
  // Has the login screen, if it is open, pick up the language's pictures.
  void LoadUi(int language);

 private:
  int language_ = Language::Hans;
  bool (*isWinter_)() = nullptr;
};
