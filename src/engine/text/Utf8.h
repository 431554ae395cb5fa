#pragma once

#include <string>
#include <string_view>

namespace engine::utf8 {

/// Takes the first character off `text`, which must not be empty. A malformed byte reads as U+FFFD.
char32_t Take(std::string_view& text);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

}  // namespace engine::utf8
