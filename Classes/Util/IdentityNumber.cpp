/*
 * Checks the length, the digits and then a weighted sum, whose remainder by 11 picks the expected
 * last character.
 */
#include "Classes/Util/IdentityNumber.h"

#include <array>

bool Helper::DoVerify(std::string_view number) {
  constexpr std::array kWeights{7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
  constexpr std::string_view kCheckCharacters = "10X98765432";
  if (number.size() != kIdentityNumberLength) return false;

  int sum = 0;
  for (std::size_t i = 0; i < kWeights.size(); ++i) {
    if (number[i] < '0' || number[i] > '9') return false;
    sum += (number[i] - '0') * kWeights[i];
  }
  // A sum of 167 leaves 2, which asks for a capital 'X'.
  return number.back() == kCheckCharacters[sum % kCheckCharacters.size()];
}
