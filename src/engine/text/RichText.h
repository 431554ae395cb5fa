#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A text with its markup resolved. The tags are `<color=#rrggbb>` (or a plain colour's name),
/// `<size=24>` or `<size=150%>`, `<b>`, `<u>` and `<link=id>`, each ended by its `</tag>`, and the lone
/// `<icon=sprite>` and `<br>`. Anything else between angle brackets is ordinary text.
struct RichText {
  /// What stands in the plain text for an icon.
  static constexpr char32_t IconCode = 0xFFFC;

  struct Character {
    char32_t code = 0;
    float scale = 1;                     ///< Of the type size.
    std::optional<std::uint32_t> color;  ///< 0xRRGGBBAA, in place of the text's own.
    int link = -1;                       ///< Index in `names`.
    int icon = -1;                       ///< Index in `names`.
    bool bold = false;
    bool underlined = false;
  };

  /// `typeSize` is what an absolute `<size>` is measured against.
  static RichText Parse(std::string_view markup, float typeSize);
  static RichText Literal(std::string_view text);

  /// The words alone, without icons.
  std::string Plain() const;

  std::vector<Character> characters;
  std::vector<std::string> names;  ///< Of links and icons.
};

}  // namespace engine
