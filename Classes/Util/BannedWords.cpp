#include "Classes/Util/BannedWords.h"

namespace {

// Mind two things when adding an entry. It matches inside longer words, so a short English one
// censors innocent names. And an entry that begins with another entry switches that one off.
// Entries are compared byte for byte: write out each case form, full-width form or spacing that
// is meant, and keep an entry out of more than one file. Let a longer entry switch a word off only
// where the word alone is also an everyday word or a name that many people share (王力, 胡平, 陶冶,
// the year 1989), so that a player who types it keeps the name. The names of those who stood at
// the head of the party, the state or its government, and words that mean nothing else, must
// match on their own. The files hold only string literals, each ending with a comma, under a
// comment line that says what a group is.

// clang-format off
constexpr const char* kWords[] = {
// The empty entry, "&", "{", "}" and "Y", which the name screens rely on.
#include "Classes/Util/BannedWords/Reserved.inc"
// Words that pose as the game's staff: the game master, system, administrators, servers, tests.
#include "Classes/Util/BannedWords/Staff.inc"
// Leaders, officials and public figures of China and of other states, state and party bodies and
// titles, dissident groups and their media, separatist movements, historical events and slogans.
#include "Classes/Util/BannedWords/Political.inc"
// Cults and their founders, banned sects, religious extremism.
#include "Classes/Util/BannedWords/Cults.inc"
// Sexual acts and body parts, pornography and prostitution.
#include "Classes/Util/BannedWords/Sexual.inc"
// Insults, profanity and slurs, also split up or disguised by look-alike characters.
#include "Classes/Util/BannedWords/Insults.inc"
// Fraud, illegal services and advertising: false papers and money, paid posts, hacking, bugging.
#include "Classes/Util/BannedWords/Fraud.inc"
// Drugs and the chemicals they are made from.
#include "Classes/Util/BannedWords/Drugs.inc"
// Gambling.
#include "Classes/Util/BannedWords/Gambling.inc"
// Cheats, private servers and trade in game accounts and game currency.
#include "Classes/Util/BannedWords/Cheats.inc"
// Offers of guns, air guns, their parts and drawings, and of explosives.
#include "Classes/Util/BannedWords/Weapons.inc"
// Other games and their characters, web sites, forums, domains and circumvention software.
#include "Classes/Util/BannedWords/GamesAndWeb.inc"
// Single characters: uncommon Chinese ones, Bopomofo letters, enclosed ideographs and symbols.
#include "Classes/Util/BannedWords/SingleCharacters.inc"
// The rest: violence, diseases, characters of novels and garbled text.
#include "Classes/Util/BannedWords/Other.inc"
};
// clang-format on

}  // namespace

std::vector<std::string> BannedWords() {
  return {std::begin(kWords), std::end(kWords)};
}
