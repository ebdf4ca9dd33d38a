#include "Classes/Data/PriceMarkup.h"

#include "Classes/Data/Arithmetic.h"

namespace PriceMarkup {
namespace {

constexpr float kReferenceShare = 0.6666667f;

}  // namespace

int ReferencePrice(int standard) {
  return static_cast<int>(static_cast<float>(standard) * kReferenceShare);
}

int PriceAt(int reference, float markup) {
  return ClampToInt(static_cast<float>(reference) * markup);
}

float MarkupOf(int reference, int price) {
  if (reference > 0) return static_cast<float>(price) / static_cast<float>(reference);
  return price > 0 ? kHighest : 0.f;
}

bool Reaches(int reference, int price) {
  // Mends a damaged price below 0 kept through OK while the slider stood at 0%.
  return reference > 0 && price >= 0 &&
         static_cast<float>(price) <= static_cast<float>(reference) * kHighest;
}

}  // namespace PriceMarkup
