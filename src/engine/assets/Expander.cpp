/*
 * Copies a parsed document into a new tree, replacing names by their values and dropping what
 * `when` or `unless` rules out, then merges in the template and styles that a map asks for. A
 * map's entries are expanded before ApplyUse and ApplyStyles see them, and both lay the map's own
 * entries on top through Merge. ApplyUse sends the template back through ExpandWith, so templates
 * can nest. The `used` cache lasts between runs, while `depth` starts again with each document.
 */
#include "engine/assets/Expander.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/Assets.h"

namespace engine {
namespace {

// Plain nested maps and lists count towards this too, since Expand and Lookup raise the same
// counter.
constexpr int DeepestNesting = 200;

// Only null and the exact word "false" are false; "0", "no", a list or a map are true.
bool IsTrue(const Node& node) { return !node.IsNull() && node.text != "false"; }

/// "$price", but not "$5" or "${0}".
bool IsName(std::string_view text) {
  // Taken as unsigned because std::isalnum is undefined for negative values, which bytes beyond
  // ASCII may have.
  const auto inName = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; };
  return text.size() > 1 && text[0] == '$' && std::isalpha(static_cast<unsigned char>(text[1])) &&
         std::ranges::all_of(text.substr(1), inName);
}

// Follows a path such as "panel/title" one name at a time. The first child with a matching name
// decides; a later one of the same name is not tried.
Node* ChildAt(Node& object, std::string_view path) {
  Node* children = object.Find("children");
  if (!children) return nullptr;
  const std::size_t slash = path.find('/');
  for (Node& child : children->items) {
    const Node* name = child.Find("name");
    if (!name || name->text != path.substr(0, slash)) continue;
    return slash == std::string_view::npos ? &child : ChildAt(child, path.substr(slash + 1));
  }
  return nullptr;
}

void Merge(Node& base, const Node& over);

bool LeftOut(const Node* object, std::string_view name) {
  const Node* children = object ? object->Find("children") : nullptr;
  return children && std::ranges::find(children->leftOut, name) != children->leftOut.end();
}

/// A child named as one of the template's merges with it. Names are read from the top of the template, then
/// from its slot, since that is where the children given beside them go.
void MergeChildren(Node& object, const Node& children) {
  const Node* slot = object.Find("slot");
  // Worked out anew at each use: merging a child can grow the vectors that hold the slot's node,
  // and an older pointer would dangle.
  const auto home = [&] { return slot ? ChildAt(object, slot->Text()) : &object; };
  // Held back until the loop ends, so new children are matched against the template's only, not
  // against each other.
  std::vector<Node> added;
  for (const Node& child : children.items) {
    const Node* name = child.Find("name");
    Node* existing = name ? ChildAt(object, name->text) : nullptr;
    if (Node* inSlot = home(); !existing && name && inSlot && inSlot != &object)
      existing = ChildAt(*inSlot, name->text);
    if (existing) {
      // The name may be a path: "panel/title" must not replace the child's own name "title".
      Merge(*existing, child.Without({"name"}));
    } else if (name && name->text.find('/') != std::string::npos) {
      name->Fail("there is no child at " + name->text);
    } else if (name && (LeftOut(&object, name->text) || LeftOut(home(), name->text))) {
      // Else the change would build a stray object of that name, with nothing of the one it meant.
      child.Fail("name: " + name->text + " is left out of this template here, by its when or unless: " +
                 "change what it is given, or give the new child a name of its own");
    } else {
      added.push_back(child);
    }
  }
  if (added.empty()) return;

  Node* target = home();
  if (!target) slot->Fail("there is no child at " + slot->text);
  if (!target->Find("children")) target->items.push_back({.kind = Node::Kind::List, .key = "children"});
  std::ranges::move(added, std::back_inserter(target->Find("children")->items));
}

// `over` wins. Maps merge entry by entry, other values are replaced whole: {w: 1, h: 2} under {w:
// 5} gives {w: 5, h: 2}.
void Merge(Node& base, const Node& over) {
  for (const Node& entry : over.items) {
    Node* existing = base.Find(entry.key);
    if (entry.key == "children") {
      MergeChildren(base, entry);
    } else if (entry.key == "slot") {
      continue;
    } else if (!existing) {
      base.items.push_back(entry);
    } else if (existing->IsMap() && entry.IsMap()) {
      Merge(*existing, entry);
    } else {
      *existing = entry;
    }
  }
  // A new slot is for the next user; this one's children went to the old.
  if (const Node* slot = over.Find("slot")) {
    std::erase_if(base.items, [](const Node& entry) { return entry.key == "slot"; });
    base.items.push_back(*slot);
  }
  // Later errors about the merged map then point to where it was used, not into the template.
  base.file = over.file;
  base.line = over.line;
}

}  // namespace

Expander::Expander() {
  for (const std::string& name : Assets::List("styles")) {
    const Node document = Assets::Document(name);
    for (const Node& section : document.items) {
      if (section.key != "constants" && section.key != "styles") section.Fail("expected constants or styles");
      for (const Node& entry : section.items) {
        auto& table = section.key == "styles" ? styles : constants;
        // Names are shared by all the style files, but a constant and a style may have the same
        // name. Entries are stored unexpanded, so they can refer to ones read later.
        if (!table.emplace(entry.key, entry).second) entry.Fail(entry.key + " is defined twice");
      }
    }
  }
}

Node Expander::Expand(const Node& document) {
  // An error thrown from an earlier run skips the matching decrements and leaves the count raised.
  depth = 0;
  Node arguments;
  return ExpandWith(document, arguments);
}

// Parameters are settled in the order declared, and a default sees those before it: with size: 10
// and half: $size, giving size 20 makes half 20 too.
Node Expander::ExpandWith(const Node& document, Node& arguments) {
  Node parameters{.kind = Node::Kind::Map};
  if (const Node* declared = document.Find("params")) {
    for (const Node& parameter : declared->items) {
      const Node* given = arguments.Find(parameter.key);
      parameters.items.push_back(given ? *given
                                       : Expand(parameter, parameters).value_or(Node{.key = parameter.key}));
      // What stays in `arguments` is no parameter, and ApplyUse merges it over the template's
      // result.
      std::erase_if(arguments.items, [&](const Node& entry) { return entry.key == parameter.key; });
    }
  }
  return Expand(document, parameters).value_or(Node());
}

std::optional<Node> Expander::Expand(const Node& node, const Node& parameters) {
  if (node.IsText()) return Substitute(node, parameters);
  // Judged before the entries are expanded, so a map that is left out may hold unknown names, and
  // a template that uses itself can end.
  if (const Node* when = node.Find("when"); when && !IsTrue(Substitute(*when, parameters)))
    return std::nullopt;
  if (const Node* unless = node.Find("unless"); unless && IsTrue(Substitute(*unless, parameters)))
    return std::nullopt;
  if (++depth > DeepestNesting) node.Fail("a template or style includes itself");

  Node result{.kind = node.kind, .key = node.key, .file = node.file, .line = node.line};
  for (const Node& item : node.items) {
    if (item.key == "when" || item.key == "unless" || item.key == "params") continue;
    std::optional<Node> expanded = Expand(item, parameters);
    // An entry written as null stays, but one that became null through a name is dropped; a
    // template's default then applies.
    if (expanded && (item.IsNull() || !expanded->IsNull())) {
      result.items.push_back(std::move(*expanded));
    } else if (const Node* name = item.IsMap() ? item.Find("name") : nullptr; name && name->IsText()) {
      result.leftOut.push_back(name->text);
    }
  }
  // `use` comes first, so a style named beside it lies beneath the template's values as well as
  // the map's own.
  if (result.Find("use")) result = ApplyUse(result);
  if (result.Find("style")) result = ApplyStyles(result);
  result.key = node.key;
  --depth;
  return result;
}

// A text that is one whole name takes the value as it is, even a list or map; "$(name)" within a
// text is replaced by text.
Node Expander::Substitute(const Node& text, const Node& parameters) {
  Node result = IsName(text.text) ? Lookup(text, text.text.substr(1), parameters) : text;
  result.key = text.key;
  if (IsName(text.text)) return result;

  for (std::size_t at = result.text.find("$("); at != std::string::npos; at = result.text.find("$(", at)) {
    const std::size_t end = result.text.find(')', at);
    if (end == std::string::npos) text.Fail("\"$(\" lacks its closing bracket");
    const Node value = Lookup(text, result.text.substr(at + 2, end - at - 2), parameters);
    if (value.IsNull()) return {.key = text.key};
    result.text.replace(at, end + 1 - at, value.Text());
    // Moves past the inserted value, which is not searched again. With n = 3, "$(n) of 9" becomes
    // "3 of 9" and the search goes on at 1.
    at += value.text.size();
  }
  return result;
}

Node Expander::Lookup(const Node& place, const std::string& name, const Node& parameters) {
  if (const Node* parameter = parameters.Find(name)) return *parameter;
  const auto constant = constants.find(name);
  if (constant == constants.end()) place.Fail("unknown name $" + name);
  // A text constant never reaches the check in Expand, so two constants naming each other are
  // stopped here.
  if (++depth > DeepestNesting) place.Fail("$" + name + " is defined by itself");
  Node value = Expand(constant->second, Node()).value_or(Node());
  --depth;
  return value;
}

Node Expander::ApplyStyles(const Node& map) {
  const Node& names = map["style"];
  Node result{.kind = Node::Kind::Map};
  // Later styles override earlier ones, and the map's own entries override them all.
  for (const Node& name : names.IsList() ? names.items : std::vector{names}) {
    const auto style = styles.find(name.Text());
    if (style == styles.end()) name.Fail("unknown style " + name.text);
    Merge(result, Expand(style->second, Node()).value_or(Node()));
  }
  Merge(result, map.Without({"style"}));
  return result;
}

Node Expander::ApplyUse(const Node& map) {
  const Node& name = map["use"];
  if (!used.contains(name.Text())) {
    try {
      // The document is loaded before the entry is made, so a failed load leaves nothing in the
      // cache. It is kept unexpanded because each use has its own arguments.
      used[name.text] = Assets::Document(name.text);
    } catch (const AssetError& error) {
      name.Fail(error.what());
    }
  }
  Node rest = map.Without({"use"});
  // Nested uses may add to `used` meanwhile; a std::map keeps references to its entries valid.
  Node result = ExpandWith(used[name.text], rest);
  if (!result.IsMap()) name.Fail(name.text + " is not a map");
  Merge(result, rest);
  return result;
}

}  // namespace engine
