#pragma once

#include <string>
#include <string_view>
#include <vector>

// Texts and names in the current language. Other topics add to this namespace in their own headers.
namespace Helper {

// Empty for an unknown code.
std::string TextFromCode(int code);

// Logs name things by a letter and a number ("i11120"), so that they read in any language. Each of
// these renders one letter, and gives back anything else, or an unknown number, unchanged.
std::string ItemName(const std::string& code);         // i: item row
std::string formulaName(const std::string& code);      // f: formula
std::string MaterialName(const std::string& code);     // m: material
std::string HeroName(const std::string& code);         // h: name id x 10 and a gender digit
std::string ClassName(const std::string& code);        // c: class, alone or as "c2&h30"
std::string QualityName(const std::string& code);      // q: item quality
std::string HeroQualityName(const std::string& code);  // u: adventurer grade
std::string SkillName(const std::string& code);        // s: skill
std::string ForceName(const std::string& code);        // p: region
std::string BuildName(const std::string& code);        // b: building

// "Warrior Quinn·Dahlia": the space keeps English from reading "WarriorQuinn". Chinese sets none.
std::string JoinClassAndName(const std::string& className, const std::string& name);

// Renders a code of any letter.
std::string MakeItemStr(const std::string& code);
// Fills each "%s" of a template with the next of the rendered fields. The first field is skipped.
std::string MakeStr(const std::string& format, const std::vector<std::string>& fields);
// The sentence for a log record such as "12|i11120|c2&h30|350".
std::string LoadLogStr(const std::string& record);

// Town names. An unknown name gives -1 and an unknown id the empty text.
int FindNameId(const std::string& townName);
std::string FindNameStr(int townNameId);
// The row of a town name in any of the three languages, the one in use first: what a name stored
// without its id is, whichever language it was stored in. -1 for a typed name.
int FindNameIdInAnyLanguage(const std::string& townName);
// Adventurers' names. The name id of a name in the current language, or -1;
// a name id's text in the current language, empty for an unknown id.
int FindNameId(const std::string& name, int gender);
std::string FindNameStr(int nameId, int gender);

// Appends the pieces between separators, empty ones too: an empty text is one empty piece.
void splitStr(std::string_view text, std::string_view separator, std::vector<std::string>& pieces);
// The number a text starts with, or 0. Like atoi, but safe for any length.
int ToInt(std::string_view text);
// The numbers of a list such as "1001~1002". An empty text holds none.
std::vector<int> SplitInts(std::string_view text, std::string_view separator = "~");

}  // namespace Helper
