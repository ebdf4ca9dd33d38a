/*
 * Makes random texts and hashes secrets with libsodium, which each public function first sets up
 * through initialise. Equal secrets give equal results from lookupHash. passwordHash salts each
 * result anew, so only passwordMatches can compare them.
 */
#include "server/Secrets.h"

#include <sodium.h>

#include <stdexcept>

namespace server {
namespace {

// The usual floor for Argon2id; every worker thread may be hashing at once.
constexpr std::size_t kPasswordMemory = 19 << 20;

void initialise() {
  // Runs once even when threads arrive together; sodium_init gives 1 if already set up, hence >=
  // 0.
  static const bool ready = sodium_init() >= 0;
  if (!ready) throw std::runtime_error("no source of random numbers");
}

}  // namespace

std::string randomText(std::size_t length, std::string_view alphabet) {
  initialise();
  std::string text(length, '\0');
  // Each character is equally likely, which a plain remainder would not ensure; the alphabet must
  // not be empty.
  for (char& c : text) c = alphabet[randombytes_uniform(alphabet.size())];
  return text;
}

std::string lookupHash(std::string_view secret) {
  initialise();
  unsigned char hash[crypto_generichash_BYTES];
  crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(secret.data()),
                     secret.size(), nullptr, 0);
  // Two digits for each byte, and the closing null.
  char hex[2 * sizeof hash + 1];
  return sodium_bin2hex(hex, sizeof hex, hash, sizeof hash);
}

std::string passwordHash(std::string_view password) {
  initialise();
  char hash[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        kPasswordMemory) != 0) {
    throw std::runtime_error("out of memory");
  }
  // The text includes the salt and cost settings, so checking needs nothing else.
  return hash;
}

bool passwordMatches(const std::string& hash, std::string_view password) {
  initialise();
  return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace server
