/*
 * Round-trips JSON texts through Parse and Text, and checks that a wrong type, a missing member or
 * a broken text yields a fallback or null.
 */
#include <gmock/gmock.h>

#include <limits>

#include "Classes/Util/Json.h"

namespace {

TEST(Json, KeepsTheOrderOfMembersAndWritesCompactly) {
  Json json;
  // Setting 9 again replaces its value but keeps its place, so 4000000000, too big for a signed
  // 32-bit int, is still written before 10.
  json.Set(9, 1).Set(10, "a\"b").Set("list", Json::ArrayOf(std::vector{1, 2})).Set(9, 4000000000u);
  const std::string text = R"({"9":4000000000,"10":"a\"b","list":[1,2]})";
  EXPECT_EQ(json.Text(), text);
  EXPECT_EQ(Json::Parse(text), json);
}

TEST(Json, FloatsComeBackExactlyAndNeverBreakTheText) {
  for (float value : {0.1f, -999.f, 1.f / 3, 1e-20f}) {
    EXPECT_EQ(Json::Parse(Json(value).Text()).AsFloat(), value);
  }
  EXPECT_EQ(Json().Append(std::numeric_limits<float>::infinity()).Text(), "[0.0]");
}

TEST(Json, WhatIsMissingOrOfAnotherTypeGivesTheFallback) {
  const Json json = Json::Parse(R"({"big":3000000000,"text":"7","half":0.5,"list":[1]})");
  for (const char* key : {"big", "text", "half", "list", "absent"}) {
    EXPECT_EQ(json[key].AsInt(-1), -1) << key;
  }
  EXPECT_TRUE(json["text"]["deeper"].At(3).IsNull());
}

TEST(Json, RefusesBrokenAndBottomlessTexts) {
  // The last text is balanced, so only its depth of 100000 can get it refused.
  for (const std::string& text : {std::string(), std::string("{\"a\":"), std::string("[1] 2"),
                                  std::string(100000, '[') + std::string(100000, ']')}) {
    EXPECT_TRUE(Json::Parse(text).IsNull());
  }
}

TEST(JsonCheck, RemembersTheFirstFault) {
  const Json json = Json::Parse(R"({"n":3,"triple":[1,2,3]})");
  JsonCheck check;
  EXPECT_EQ(check.Int(json["absent"], 5), 5);
  EXPECT_EQ(check.Ints(json["triple"], 3).size(), 3u);
  EXPECT_TRUE(check.Ok());
  EXPECT_TRUE(check.Ints(json["triple"], 2).empty());
  // A good read after the fault still returns its value, yet Ok stays false.
  EXPECT_EQ(check.Int(json["n"]), 3);
  EXPECT_FALSE(check.Ok());
}

}  // namespace
