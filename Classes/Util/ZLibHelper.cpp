/*
 * Converts text in place to and from three forms: hexadecimal of a zlib stream, base64 and
 * backslash escapes. The three pairs share no state. Compression deflates first and then spells
 * each byte as two digits; the way back turns the digits into bytes before inflating them into a
 * buffer that grows as needed.
 */
#include "Classes/Util/ZLibHelper.h"

#include <zlib.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"

namespace {

constexpr std::string_view kHexDigits = "0123456789ABCDEF";
constexpr std::string_view kBase64Digits =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Saves shrink about tenfold, so this first guess nearly always holds.
constexpr std::size_t kUsualCompression = 40;

void ReplaceEach(std::string& text, std::string_view from, std::string_view to) {
  // The search resumes after the inserted text. Otherwise doubling a backslash would find its own
  // output and never end.
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

void ZLibHelper::zlibCompress(std::string& text) {
  // compressBound gives the worst case, so one call has room enough; compress then sets size to
  // the bytes really used.
  uLongf size = compressBound(text.size() + 1);
  std::vector<Bytef> stream(size);
  const auto* source = reinterpret_cast<const Bytef*>(text.data());
  if (compress(stream.data(), &size, source, text.size()) != Z_OK) return;

  text.resize(2 * size);
  CharStr2HexStr(stream.data(), text.data(), static_cast<int>(size));
}

void ZLibHelper::zlibUncompress(std::string& text, int maxBytes) {
  std::vector<Bytef> stream(text.size() / 2);
  // A limit below zero would become huge as a size_t, so it is turned away before the conversion.
  if (stream.empty() || maxBytes <= 0) return;
  HexStr2CharStr(text.data(), stream.data(), static_cast<int>(stream.size()));

  const std::size_t limit = std::min(maxBytes, kMaxArchiveBytes);
  std::string plain;
  int result = Z_BUF_ERROR;
  uLongf size = 0;
  while (result == Z_BUF_ERROR && plain.size() < limit) {
    // The first pass guesses from the stream, later ones double the buffer: 500 bytes try 20,000,
    // then 40,000, up to the limit. size is set anew each time because uncompress overwrites it.
    size = std::min(limit, std::max(stream.size() * kUsualCompression, plain.size() * 2));
    plain.resize(size);
    result =
        uncompress(reinterpret_cast<Bytef*>(plain.data()), &size, stream.data(), stream.size());
  }
  if (result == Z_OK) text.assign(plain, 0, size);
}

void ZLibHelper::CharStr2HexStr(const unsigned char* bytes, char* hex, int count) {
  // Covers a count of 0. Otherwise each pair overwrites the terminator that the pair before it
  // left.
  hex[0] = '\0';
  for (int i = 0; i < count; ++i, hex += 2) Char2Hex(bytes[i], hex);
}

void ZLibHelper::HexStr2CharStr(const char* hex, unsigned char* bytes, int count) {
  for (int i = 0; i < count; ++i, hex += 2) Hex2Char(hex, bytes[i]);
}

void ZLibHelper::Char2Hex(unsigned char byte, char* hex) {
  hex[0] = kHexDigits[byte / 16];
  hex[1] = kHexDigits[byte % 16];
  hex[2] = '\0';
}

void ZLibHelper::Hex2Char(const char* hex, unsigned char& byte) {
  // A bad first digit leaves 0, a bad second one leaves the first digit's value: "4G" gives 4.
  byte = 0;
  for (int i = 0; i < 2; ++i) {
    const std::size_t digit = kHexDigits.find(hex[i]);
    if (digit == std::string_view::npos) return;
    byte = static_cast<unsigned char>(byte * 16 + digit);
  }
}

void ZLibHelper::base64Encode(std::string& text) {
  std::string encoded;
  unsigned bits = 0;
  int bitCount = 0;
  for (const unsigned char byte : text) {
    bits = bits << 8 | byte;
    // Emits a digit for each full six bits and carries the rest over. Older bits stay in the high
    // part, where the mask drops them.
    for (bitCount += 8; bitCount >= 6; bitCount -= 6) {
      encoded += kBase64Digits[bits >> (bitCount - 6) & 63];
    }
  }
  // Pads the leftover bits with zeros on the right: "Ma" leaves four, which become E in "TWE=".
  if (bitCount > 0) encoded += kBase64Digits[bits << (6 - bitCount) & 63];
  while (encoded.size() % 4 != 0) encoded += '=';
  text = std::move(encoded);
  engine::Log::debug("\n{}", text);
}

void ZLibHelper::base64Decode(std::string& text) {
  std::string decoded;
  unsigned bits = 0;
  int bitCount = 0;
  for (const char c : text) {
    const std::size_t digit = kBase64Digits.find(c);
    // Stops at padding or any other foreign character and keeps what was decoded so far.
    if (digit == std::string_view::npos) break;
    bits = bits << 6 | static_cast<unsigned>(digit);
    bitCount += 6;
    if (bitCount >= 8) {
      bitCount -= 8;
      decoded += static_cast<char>(bits >> bitCount);
    }
  }
  text = std::move(decoded);
  engine::Log::debug("\n{}", text.c_str());
}

void ZLibHelper::encode(std::string& text) {
  // Backslashes go first; later they would double the ones that the other escapes add.
  ReplaceEach(text, "\\", "\\\\");
  ReplaceEach(text, "\r", "\\r");
  ReplaceEach(text, "\n", "\\n");
  ReplaceEach(text, "\"", "\\\"");
}

void ZLibHelper::decode(std::string& text) {
  ReplaceEach(text, "\\\"", "\"");
  ReplaceEach(text, "\\r", "\r");
  ReplaceEach(text, "\\n", "\n");
  ReplaceEach(text, "\\\\", "\\");
}
