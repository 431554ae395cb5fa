/*
 * Turns YAML text into a tree of nodes and gives checked access to it. The parser holds one
 * libyaml event at a time: Next replaces it, and Value builds a node from it, calling itself for
 * lists and, through ReadMap, for maps. Nodes copy their text and share the file name, so they
 * outlive the parser, and Fail can name their place.
 */
#include "engine/assets/Node.h"

#include <algorithm>
#include <map>
#include <utility>

#include <yaml.h>

namespace engine {
namespace {

/// Builds nodes from libyaml's events.
class Parser {
public:
  Parser(std::string_view yaml, std::string name)
      : file(std::make_shared<const std::string>(std::move(name))) {
    yaml_parser_initialize(&parser);
    // An empty view may hold a null pointer, which libyaml does not accept as input. The text is
    // not copied and must last as long as the parser.
    yaml_parser_set_input_string(
        &parser, reinterpret_cast<const yaml_char_t*>(yaml.empty() ? "" : yaml.data()), yaml.size());
  }
  ~Parser() {
    yaml_event_delete(&event);
    yaml_parser_delete(&parser);
  }
  // A copy would free libyaml's buffers twice.
  Parser(const Parser&) = delete;
  Parser& operator=(const Parser&) = delete;

  Node Document() {
    Next();
    // The first event opens the stream. If the stream ends at once, the result is a null node.
    if (Next() == YAML_STREAM_END_EVENT) return At(event.start_mark);
    Next();
    Node root = Value();
    Next();  // Finds whatever is wrong at the end of the file.
    return root;
  }

private:
  static std::string Text(const yaml_char_t* text) { return text ? reinterpret_cast<const char*>(text) : ""; }

  // libyaml counts lines from 0, error messages from 1.
  Node At(const yaml_mark_t& mark) const { return {.file = file, .line = static_cast<int>(mark.line) + 1}; }

  // Frees the previous event with its strings, so whatever is needed of it must be copied out
  // before.
  yaml_event_type_t Next() {
    yaml_event_delete(&event);
    if (!yaml_parser_parse(&parser, &event)) At(parser.problem_mark).Fail(parser.problem);
    return event.type;
  }

  /// The value that the current event begins.
  Node Value() {
    Node node = At(event.start_mark);
    std::string anchor;
    if (event.type == YAML_ALIAS_EVENT) {
      const auto found = anchors.find(Text(event.data.alias.anchor));
      if (found == anchors.end()) node.Fail("unknown anchor");
      // A copy of the anchored value, which keeps the line where it was first written.
      return found->second;
    }
    if (event.type == YAML_SCALAR_EVENT) {
      anchor = Text(event.data.scalar.anchor);
      node.text = Text(event.data.scalar.value);
      // Only an unquoted blank or ~ is null; a quoted "~" stays text, and so does the word null.
      const bool unset =
          event.data.scalar.style == YAML_PLAIN_SCALAR_STYLE && (node.text.empty() || node.text == "~");
      node.kind = unset ? Node::Kind::Null : Node::Kind::Text;
    } else if (event.type == YAML_SEQUENCE_START_EVENT) {
      anchor = Text(event.data.sequence_start.anchor);
      node.kind = Node::Kind::List;
      while (Next() != YAML_SEQUENCE_END_EVENT) node.items.push_back(Value());
    } else {
      anchor = Text(event.data.mapping_start.anchor);
      ReadMap(node);
    }
    // Stored once the value is complete, so a value cannot contain itself by alias.
    if (!anchor.empty()) anchors[anchor] = node;
    return node;
  }

  void ReadMap(Node& map) {
    map.kind = Node::Kind::Map;
    Node inherited;
    while (Next() != YAML_MAPPING_END_EVENT) {
      const Node key = Value();
      if (map.Find(key.Text())) key.Fail("\"" + key.text + "\" is given twice");
      Next();
      Node& entry = key.text == "<<" ? inherited : map.items.emplace_back();
      entry = Value();
      entry.key = key.text;
    }
    // The map's own entries win, and inherited ones go before them: `<<` with {w: 1, h: 2} beside
    // w: 5 gives h: 2, w: 5.
    std::erase_if(inherited.items, [&](const Node& entry) { return map.Find(entry.key); });
    map.items.insert(map.items.begin(), inherited.items.begin(), inherited.items.end());
  }

  std::shared_ptr<const std::string> file;
  yaml_parser_t parser{};
  yaml_event_t event{};
  std::map<std::string, Node> anchors;
};

}  // namespace

Node Node::Parse(std::string_view yaml, std::string file) { return Parser(yaml, std::move(file)).Document(); }

const std::string& Node::Text() const {
  if (!IsText()) Fail("expected a single value" + (key.empty() ? "" : " for " + key));
  return text;
}

// The first match in written order. A list gives none, whatever its items hold.
const Node* Node::Find(std::string_view entryKey) const {
  const auto found = std::ranges::find(items, entryKey, &Node::key);
  return IsMap() && found != items.end() ? &*found : nullptr;
}

// The cast is sound because this overload runs only on a node that is not const.
Node* Node::Find(std::string_view entryKey) { return const_cast<Node*>(std::as_const(*this).Find(entryKey)); }

const Node& Node::operator[](std::string_view entryKey) const {
  const Node* entry = Find(entryKey);
  if (!entry) Fail("\"" + std::string(entryKey) + "\" is missing");
  return *entry;
}

Node Node::Without(std::initializer_list<std::string_view> entryKeys) const {
  Node rest = *this;
  std::erase_if(rest.items, [&](const Node& entry) { return std::ranges::count(entryKeys, entry.key) > 0; });
  return rest;
}

// A node made in code without a file reads "?:0".
std::string Node::Place() const { return (file ? *file : "?") + ":" + std::to_string(line); }

void Node::Fail(std::string_view problem) const { throw AssetError(Place() + ": " + std::string(problem)); }

}  // namespace engine
