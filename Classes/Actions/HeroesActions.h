#pragma once

#include "Classes/Data/Quote.h"
#include "Classes/Util/Refusal.h"

// What the mayor does from the collection book. Whatever is refused changes nothing.

namespace Invitation {

// The adventurer answers invitations and is not in town yet.
bool IsOpenTo(int specialId);
// The number of invitation cards that bring the special adventurer to town.
int CostOf(int specialId);
// Its cards, refused as Check is.
Quote QuoteInvitation(int specialId);
// Whether it could be invited now. Quietly refused for one that answers no invitations, is in
// town already, or costs more cards than the town has: the book shows the balance.
Refusal Check(int specialId);
// Spends the quoted cards and brings it to town. Refused for the quote's reason, and quietly when
// the quote has moved from `shown`.
Refusal Invite(int specialId, const Quote& shown);

}  // namespace Invitation

namespace ResidentStories {

// The story has been opened, and its card is no longer marked as new.
void MarkRead(int npc, int storyId);

}  // namespace ResidentStories
