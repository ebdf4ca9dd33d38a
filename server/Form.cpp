/*
 * Splits a form-encoded body into a map of decoded values when the form is built; the getters then
 * only look up and check. Each failed check throws the same BadRequest refusal.
 */
#include "server/Form.h"

#include <charconv>

#include "server/Reply.h"

namespace server {
namespace {

constexpr std::size_t kMaxFields = 32;

// The whole text must be one number: "12x", "+5", an empty text or an overflow is refused.
template <class Number>
Number parse(std::string_view digits, int base) {
  Number value{};
  const char* const end = digits.data() + digits.size();
  const auto parsed = std::from_chars(digits.data(), end, value, base);
  if (parsed.ec != std::errc() || parsed.ptr != end) throw Refusal{Code::BadRequest};
  return value;
}

std::string percentDecoded(std::string_view text) {
  std::string decoded;
  decoded.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      decoded += text[i] == '+' ? ' ' : text[i];
      continue;
    }
    // Two digits must follow: "%41" passes with i = 0 and size 3, "%4" does not.
    if (i + 2 >= text.size()) throw Refusal{Code::BadRequest};
    decoded += static_cast<char>(parse<unsigned char>(text.substr(i + 1, 2), 16));
    i += 2;
  }
  return decoded;
}

}  // namespace

Form::Form(std::string_view body) {
  while (!body.empty()) {
    const std::string_view field = body.substr(0, body.find('&'));
    // The last field has no '&' behind it, so the cut is capped at what is left.
    body.remove_prefix(std::min(field.size() + 1, body.size()));

    const std::size_t equals = field.find('=');
    if (equals == std::string_view::npos || fields_.size() == kMaxFields) {
      throw Refusal{Code::BadRequest};
    }
    // Names are kept as sent, undecoded; a repeated one is refused.
    const bool isNew =
        fields_.emplace(field.substr(0, equals), percentDecoded(field.substr(equals + 1))).second;
    if (!isNew) throw Refusal{Code::BadRequest};
  }
}

std::int64_t Form::number(std::string_view key, std::int64_t low, std::int64_t high) const {
  const auto value = parse<std::int64_t>(text(key), 10);
  if (value < low || value > high) throw Refusal{Code::BadRequest};
  return value;
}

// Sizes count decoded bytes. The reference lives as long as the form.
const std::string& Form::text(std::string_view key, std::size_t minBytes,
                              std::size_t maxBytes) const {
  const auto field = fields_.find(key);
  if (field == fields_.end() || field->second.size() < minBytes ||
      field->second.size() > maxBytes) {
    throw Refusal{Code::BadRequest};
  }
  return field->second;
}

}  // namespace server
