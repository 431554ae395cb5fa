#pragma once

#include <string>

#include "publisher_sdk/json/JsonValue.h"

namespace Tessaly::Sdk {

/// The digests by which the publisher tells one configuration from another.
struct ConfigHashConverter {
  /// Of the text exactly as it is, in lower case.
  static std::string ConvertToMD5(const std::string& text);
  /// Of the text as ASCII without any white space, in upper case; nothing for an empty text.
  static OptionalText ConvertConfigToMD5(const std::string& text);
};

}  // namespace Tessaly::Sdk
