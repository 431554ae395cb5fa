/*
 * Wraps OpenSSL's one-shot digest and Base64 block calls so that they take and return strings.
 * Each result is sized before the call, since OpenSSL writes straight into the string's buffer.
 */
#include "platform/Digest.h"

#include <stdexcept>

#include <fmt/core.h>
#include <openssl/evp.h>

namespace platform {
namespace {

unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

std::string Digest(std::string_view bytes, const EVP_MD* algorithm) {
  // The algorithm sets the length: 16 bytes for MD5, 32 for SHA-256.
  std::string digest(EVP_MD_get_size(algorithm), '\0');
  if (!EVP_Digest(bytes.data(), bytes.size(), Bytes(digest), nullptr, algorithm, nullptr)) {
    throw std::runtime_error(fmt::format("This system does not provide {}", EVP_MD_get0_name(algorithm)));
  }
  return digest;
}

}  // namespace

std::string Md5(std::string_view bytes) { return Digest(bytes, EVP_md5()); }

std::string Sha256(std::string_view bytes) { return Digest(bytes, EVP_sha256()); }

std::string Hex(std::string_view bytes) {
  std::string text;
  for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
  return text;
}

std::string Base64(std::string_view bytes) {
  // Every 3 bytes, or part of them, become 4 characters, and one more is for the NUL that OpenSSL
  // adds: 5 bytes need 8 + 1. The resize then drops the NUL.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Bytes(text), Bytes(bytes), static_cast<int>(bytes.size())));
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  if (text.empty()) return "";
  // OpenSSL decodes padding as zeros and accepts it anywhere, so both are seen to here.
  const std::string_view digits = text.substr(0, text.find_last_not_of('=') + 1);
  // "TWE=" has 3 digits and 1 padding: it decodes to 3 bytes, of which the last is cut, leaving
  // "Ma".
  const std::size_t padding = text.size() - digits.size();
  if (text.size() % 4 != 0 || padding > 2 || digits.find('=') != std::string_view::npos) return std::nullopt;
  std::string bytes(text.size() / 4 * 3, '\0');
  const int count = EVP_DecodeBlock(Bytes(bytes), Bytes(text), static_cast<int>(text.size()));
  // The count is -1 for a character outside the alphabet, and falls short when OpenSSL has skipped
  // white space at the ends.
  if (count != static_cast<int>(bytes.size())) return std::nullopt;
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace platform
