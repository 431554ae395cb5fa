#include "core/wiring/Shorthand.h"

#include <cctype>

#include "engine/assets/Reader.h"

namespace shorthand {
namespace {

std::vector<std::string> SplitAtAny(std::string_view text, std::string_view separators) {
  std::vector<std::string> pieces(1);
  for (const char c : text) {
    if (separators.find(c) == std::string_view::npos) {
      pieces.back() += c;
    } else {
      pieces.emplace_back();
    }
  }
  return pieces;
}

}  // namespace

std::vector<std::string> Words(std::string_view text, std::string_view separators) {
  std::vector<std::string> words = SplitAtAny(text, separators);
  std::erase(words, "");
  return words;
}

std::vector<std::string> Split(std::string_view text, char separator) {
  return SplitAtAny(text, {&separator, 1});
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

std::vector<engine::Node> ReadOwnFields(const engine::Value& instance, const engine::Node& node,
                                        engine::Reader& reader) {
  if (node.IsNull()) return {};
  if (!node.IsMap()) {
    engine::Node whole = node;
    whole.key.clear();
    return {whole};
  }

  const engine::Type& type = *instance.GetType();
  engine::Node own = node;
  own.items.clear();
  std::vector<engine::Node> others;
  for (const engine::Node& entry : node.items) {
    (type.FindMember(entry.key, engine::Member::Kind::Field) ? own.items : others).push_back(entry);
  }
  reader.ReadFields(own, type, instance.Cast(type));
  return others;
}

}  // namespace shorthand
