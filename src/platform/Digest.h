#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The digests are raw bytes: pass them to `Hex` or `Base64`.
std::string Md5(std::string_view bytes);
std::string Sha256(std::string_view bytes);

/// Two lower-case digits a byte.
std::string Hex(std::string_view bytes);

std::string Base64(std::string_view bytes);
/// Nothing unless the text is padded Base64.
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace platform
