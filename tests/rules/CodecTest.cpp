/*
 * Pins the exact text that the codecs and the form body produce, including what happens to input
 * that cannot be decoded. The codecs change a string in place, and After wraps them so that a
 * result can be compared directly.
 */
#include <gmock/gmock.h>

#include "Classes/Util/FormBody.h"
#include "Classes/Util/ZLibHelper.h"

namespace {

std::string After(void (*codec)(std::string&), std::string text) {
  codec(text);
  return text;
}

TEST(CodecTest, SavesTravelAsUpperCaseHexOfZlib) {
  const std::string abc = "789C4B4C4A0600024D0127";
  EXPECT_EQ(After(ZLibHelper::zlibCompress, "abc"), abc);
  EXPECT_EQ(After(ZLibHelper::zlibCompress, ""), "789C030000000001");

  const std::tuple<std::string, int, bool> cases[] = {
      {abc, 60, true},       {abc, 3, true},
      {abc + "F", 60, true}, {abc, 2, false},
      {"", 60, false},       {"789c4b4c4a0600024d0127", 60, false},
      {abc, 0, false},       {abc.substr(0, 16), 60, false},
  };
  // The bound is the largest decoded length allowed: "abc" fits in 3 but not in 2. An odd last
  // digit is ignored, while lower-case or cut-off hex fails, and a failure leaves the text as it
  // was.
  for (const auto& [hex, bound, decodes] : cases) {
    std::string text = hex;
    ZLibHelper::zlibUncompress(text, bound);
    EXPECT_EQ(text, decodes ? "abc" : hex) << hex << " within " << bound;
  }
}

TEST(CodecTest, Base64AndEscapingRoundTrip) {
  const std::pair<std::string, std::string> base64[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {{"\0\xff\xfe", 3}, "AP/+"}};
  for (const auto& [plain, encoded] : base64) {
    EXPECT_EQ(After(ZLibHelper::base64Encode, plain), encoded);
    EXPECT_EQ(After(ZLibHelper::base64Decode, encoded), plain);
  }
  // The tab stays as it is in both directions.
  EXPECT_EQ(After(ZLibHelper::encode, "\"\\\r\n\t"), "\\\"\\\\\\r\\n\t");
  EXPECT_EQ(After(ZLibHelper::decode, "\\\"\\\\\\r\\n\t"), "\"\\\r\n\t");
}

TEST(CodecTest, ATextCannotAddFieldsToAForm) {
  const std::string body = FormBody().Add("id", -1).Add("name", "张 a&b=c~").Add("empty", "");
  EXPECT_EQ(body, "id=-1&name=%E5%BC%A0%20a%26b%3Dc~&empty=");
}

}  // namespace
