/*
 * Puts a Refusal into words for GoogleTest, which finds PrintTo by argument-dependent lookup when
 * an expectation fails.
 */
#include <ostream>

#include "Classes/Data/Helper.h"
#include "Classes/Util/Refusal.h"

void PrintTo(const Refusal& refusal, std::ostream* out) {
  // A Refusal that converts to false stands for permission, and nothing follows it.
  if (!refusal) {
    *out << "allowed";
    return;
  }
  if (!refusal.HasText()) {
    *out << "refused quietly";
  } else {
    *out << "refused with text " << refusal.Code() << " \"" << Helper::TextFromCode(refusal.Code())
         << '"';
  }
  // Number and thing are independent, and each is printed only if set.
  if (const auto number = refusal.Number()) *out << ", number " << *number;
  if (const auto thing = refusal.Thing()) {
    *out << (thing->kind == Refusal::Named::kBuilding ? ", building " : ", material ") << thing->id;
  }
}
