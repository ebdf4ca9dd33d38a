#pragma once

#include <string>

struct tokenshopConfig;

namespace Helper {

// Completes the purchase of a store pack, given by its id as text: grants it and refreshes the
// store. With online, for a pack paid in real money, it also thanks the player; the server client
// tells the server of such a purchase itself.
void BuySuccess(const std::string& packId, bool online);

// Grants a pack's goods and cards, and saves. The purchase is counted under the key, if any.
void PackageGift(const tokenshopConfig& pack, const char* counterKey);

}  // namespace Helper
