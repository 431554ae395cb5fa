#include "platform/Http.h"

#include <cctype>

#include <fmt/core.h>
#include <strings.h>

namespace platform {

// The first match wins when a header is repeated. The name is copied because strcasecmp needs a
// terminating NUL.
std::optional<std::string> HttpResponse::Header(std::string_view name) const {
  const std::string wanted(name);
  for (const auto& [key, value] : headers) {
    if (strcasecmp(key.c_str(), wanted.c_str()) == 0) return value;
  }
  return std::nullopt;
}

// Works byte by byte, so "é" becomes "%C3%A9". A slash is escaped too, so pass single parts, not
// whole URLs.
std::string EscapeUrl(std::string_view text) {
  std::string escaped;
  for (const unsigned char byte : text) {
    const bool plain = std::isalnum(byte) || byte == '-' || byte == '.' || byte == '_' || byte == '~';
    escaped += plain ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
  }
  return escaped;
}

}  // namespace platform
