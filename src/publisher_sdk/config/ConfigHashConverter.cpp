#include "publisher_sdk/config/ConfigHashConverter.h"

#include <cctype>

#include "engine/text/Utf8.h"
#include "platform/Digest.h"

namespace Tessaly::Sdk {

std::string ConfigHashConverter::ConvertToMD5(const std::string& text) {
  return platform::Hex(platform::Md5(text));
}

OptionalText ConfigHashConverter::ConvertConfigToMD5(const std::string& text) {
  if (text.empty()) return std::nullopt;
  std::string ascii;
  for (const char32_t code : engine::utf8::Decode(text)) {
    if (code != ' ' && code != '\t' && code != '\n' && code != '\r')
      ascii += code < 0x80 ? static_cast<char>(code) : '?';
  }
  std::string digest = ConvertToMD5(ascii);
  for (char& digit : digest) digit = static_cast<char>(std::toupper(digit));
  return digest;
}

}  // namespace Tessaly::Sdk
