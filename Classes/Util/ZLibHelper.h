#pragma once

#include <string>

// Text codecs. Each changes its text in place and leaves it as it was on failure.
class ZLibHelper {
 public:
  // No real save comes near this; it stops a hostile archive from eating the memory.
  static constexpr int kMaxArchiveBytes = 64 << 20;

  // To and from the upper-case hexadecimal of a zlib stream, in which saves travel.
  static void zlibCompress(std::string& text);
  static void zlibUncompress(std::string& text, int maxBytes = kMaxArchiveBytes);

  // The destination takes 2 * count digits and a terminator.
  static void CharStr2HexStr(const unsigned char* bytes, char* hex, int count);
  static void HexStr2CharStr(const char* hex, unsigned char* bytes, int count);
  static void Char2Hex(unsigned char byte, char* hex);
  // Stops at the first character that is not an upper-case hexadecimal digit.
  static void Hex2Char(const char* hex, unsigned char& byte);

  static void base64Encode(std::string& text);
  static void base64Decode(std::string& text);

  // Backslash escaping of backslashes, line ends and double quotes.
  static void encode(std::string& text);
  static void decode(std::string& text);
};
