/*
 * Checks the text that GoogleTest prints for a Refusal, by comparing PrintToString with the
 * expected words for each form a refusal can take.
 */
#include <gtest/gtest.h>

#include "Classes/Config/TextCode.h"
#include "Classes/Util/Refusal.h"
#include "tests/support/RulesTest.h"

namespace {

class RefusalPrint : public RulesTest {};

struct Case {
  Refusal refusal;
  const char* printed;
};

}  // namespace

// A failing expectation on a refusal names its code and words rather than dumping its bytes.
TEST_F(RefusalPrint, ShowsTheCodeTheWordsAndWhatTheTextTakes) {
  // The text is printed with its %d left as it stands, and the number follows separately. A
  // building or material comes last, with its id, and only where the refusal names one.
  const Case cases[] = {
      {Refusal(), "allowed"},
      {Refusal::Quietly(), "refused quietly"},
      {Refusal::Because(TextCode::LackDiamonds), "refused with text 2059 \"Lack of diamonds!\""},
      {Refusal::Because(TextCode::HireLacksGold, 300),
       "refused with text 2012 \"Insufficient gold coins (need %d)!\", number 300"},
      {Refusal::Because(TextCode::HireLacksGold, 2, {Refusal::Named::kBuilding, 8}),
       "refused with text 2012 \"Insufficient gold coins (need %d)!\", number 2, building 8"},
      {Refusal::Because(TextCode::HireLacksGold, 3, {Refusal::Named::kMaterial, 202}),
       "refused with text 2012 \"Insufficient gold coins (need %d)!\", number 3, material 202"},
  };
  for (const Case& c : cases) EXPECT_EQ(::testing::PrintToString(c.refusal), c.printed);
}
