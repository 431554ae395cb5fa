#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

/// Words that code makes for a text, from `T::_` and the patterns of the language, made again whenever the
/// language changes, while the text is shown or once it is shown again:
///
///     Wording::Set(*label, [&block = next.Data()] { return block.Name(); });
///
/// The words may use whatever lives as long as the text. A text written over by other means is left alone.
class Wording : public engine::Component {
public:
  static void Register(engine::Registry& types);

  /// Writes the words now and keeps them, in place of any that the text kept before.
  static void Set(engine::Text& text, std::function<std::string()> words);

private:
  void OnEnable() override;
  void OnDisable() override;
  void Write(engine::Text& text);
  void Reword();

  std::function<std::string()> words;
  std::string written;
};
