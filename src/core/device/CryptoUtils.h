#pragma once

#include "platform/Digest.h"

/// Codecs for UTF-8 text.
struct CryptoUtils {
  static std::string Base64Encode(std::string_view text) { return platform::Base64(text); }
  /// Throws when it is not Base64.
  static std::string Base64Decode(std::string_view text) { return platform::FromBase64(text).value(); }
  static std::string Sha256Hash(std::string_view text) { return platform::Hex(platform::Sha256(text)); }
};
