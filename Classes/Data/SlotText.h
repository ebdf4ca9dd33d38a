#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How the game reads its saved texts back. A text that was damaged where it lies (one changed
// byte is enough) is taken from the store's last good copy of it. One whose copy is no better is
// kept aside under another key, so that no later save can put a smaller text in its only place.
namespace SlotText {

using IsSound = std::function<bool(std::string_view text)>;

// The current slot's text under the key: the stored one when it is sound, or else its last good
// copy, which then replaces it in the slot. Empty when the key holds nothing. When neither is
// sound, a stored text that `isReadable` still accepts comes back as it is, or else a copy that it
// accepts; otherwise nothing does, and the stored text is kept under AsideKey(key).
std::optional<std::string> Read(std::string_view key, const IsSound& isSound,
                                const IsSound& isReadable = {});

// The same for any slot, without changing anything.
std::optional<std::string> Peek(int slot, std::string_view key, const IsSound& isSound);

// Where a text that cannot be read is kept. No save ever writes there.
std::string AsideKey(std::string_view key);

// The keys that Read has mended, or kept aside, since the last call.
struct Findings {
  std::vector<std::string> restored;
  std::vector<std::string> keptAside;

  bool empty() const { return restored.empty() && keptAside.empty(); }
};
Findings TakeFindings();

// Whether a text is a JSON object, the form of every section of a save.
bool IsObject(std::string_view text);
// Whether it is an object of no members, or only of empty lists. The two copies of a value are
// written in one transaction, so they differ only where one was damaged, and such a text gives way
// to a copy that holds something.
bool HoldsNothing(std::string_view text);

}  // namespace SlotText
