#pragma once

// The price that the player chooses on the price slider, as a markup on a reference price of two
// thirds of the standard one: 100% is the reference, about 150% the standard price, and the slider
// stops at 300%, about twice it. The shelves, the market and the class skills' fees are priced so.
namespace PriceMarkup {

inline constexpr float kHighest = 3.f;

// Two thirds of the standard price, truncated: 0 for a standard price of 0 or 1.
int ReferencePrice(int standard);
// The price at a markup of the reference, truncated.
int PriceAt(int reference, float markup);
// Where the slider stands for a price: its share of the reference, which the slider then holds to
// 0 .. kHighest. With no reference, at the top for any price above 0 and at 0 otherwise.
float MarkupOf(int reference, int price);
// The slider can stand at the price itself: there is a reference, and the price is neither below 0
// nor higher than the top markup of it.
bool Reaches(int reference, int price);

}  // namespace PriceMarkup
