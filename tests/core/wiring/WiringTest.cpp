/*
 * Searches the game's assets and source code for names that lead nowhere, so that a renamed member
 * or a deleted text fails here and not during play. LooseEndFinder loads a file, walks its objects
 * through the type registry and asks each wired one for its loose ends; the problems pile up in
 * one list with the place where they occurred. One test feeds it a faulty screen to prove that it
 * notices. The last test looks for text keys in the code by pattern.
 */
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "app/AssetFolders.h"
#include "core/binding/DataBinder.h"
#include "core/config/Keys.h"
#include "core/wiring/IWired.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "support/EngineTest.h"

namespace {

using engine::Type;

// String fields are taken for text keys by name alone. A key stored in a field with another name
// goes unchecked until that name is added here.
const std::set<std::string> textKeyFields{"nameKey", "prefixKey", "labelKey", "descriptionKey"};

/// Gathers the names that lead nowhere, from objects, their fields and the assets that those refer to.
class LooseEndFinder {
public:
  void VisitFile(const std::string& name) {
    const engine::Node document = engine::Assets::Document(name);
    // A document with a class is an asset of its own and is walked from its root value; the rest
    // are told apart by folder.
    if (document.Find("class")) return VisitAsset(engine::Assets::Load<engine::Asset>(name), name);

    // Other folders hold texts, styles and plans; a template with parameters is checked where it is used.
    isPart = name.starts_with("templates/");
    const bool isTree = isPart || name.starts_with("screens/") || name.starts_with("scenes/");
    if (!isTree || document.Find("params")) return;
    const engine::SceneObject& root = engine::Assets::Load<engine::Template>(name).Root();
    for (const engine::Component* component : root.GetAllInChildren<engine::Component>(engine::Search::All)) {
      Visit(*component, name + ": " + component->Owner().Path());
    }
  }

  std::vector<std::string> problems;

private:
  void VisitAsset(const engine::Asset& asset, const std::string& place) {
    // Visiting an asset once keeps shared ones from being reported repeatedly and ends the
    // recursion when assets refer to each other in a circle.
    if (seen.insert(&asset).second) Visit(asset, place);
  }

  void Visit(const engine::Value& value, const std::string& place) {
    // Engine objects are tested by their dynamic type, plain structs through the registry. Null in
    // either case means that the value has no wiring to report.
    const auto* wired = value.AsObject() ? dynamic_cast<IWired*>(value.AsObject()) : value.Get<IWired>();
    for (const std::string& end : wired ? wired->LooseEnds() : std::vector<std::string>()) {
      // A template may get its provider from the tree it is placed in, so a missing one counts
      // only outside templates.
      if (!isPart || end != DataBinder::NoProvider) problems.push_back(place + ": " + end);
    }

    const Type& type = *value.GetType();
    void* instance = value.Cast(type);
    for (const engine::Member* field : type.Members()) {
      // A member without an address has no storage to walk, and a static one does not belong to
      // this instance.
      if (!field->address || field->isStatic) continue;
      // The member may come from a base class, whose part can start elsewhere within the object,
      // so the pointer is moved to the owner's part before the field is located.
      void* stored = field->address(field->getter, type.Upcast(instance, *field->owner));
      VisitStored(*field->type, stored, place);

      const auto* text = engine::Value::Refer(*field->type, stored).Get<std::string>();
      if (!text || text->empty() || !textKeyFields.contains(field->name)) continue;
      if (!Keys::Contains(*text)) problems.push_back(place + ": no text " + *text);
    }
  }

  // Descends into structs and list elements where they are stored, but follows a reference only if
  // it ends at an asset. Scene objects are reached by the walk over components in VisitFile, and
  // an unset reference fails the cast and is skipped.
  void VisitStored(const Type& type, void* stored, const std::string& place) {
    if (type.kind == Type::Kind::Class) {
      Visit(engine::Value::Refer(type, stored), place);
    } else if (type.kind == Type::Kind::List) {
      for (std::size_t i = 0; i < type.size(stored); ++i)
        VisitStored(*type.element, type.at(stored, i), place);
    } else if (type.kind == Type::Kind::Reference) {
      const auto* asset = dynamic_cast<engine::Asset*>(type.follow(stored).AsObject());
      if (asset) VisitAsset(*asset, place + " > " + asset->name);
    }
  }

  std::set<const engine::Asset*> seen;
  bool isPart = false;
};

void CollectUses(const engine::Node& node, std::set<std::string>& names) {
  if (node.key == "use") names.insert(node.text);
  for (const engine::Node& item : node.items) CollectUses(item, names);
}

class Wiring : public EngineTest {};

TEST_F(Wiring, EveryPathFilterEventSelectorAndTextKeyInTheAssetsResolves) {
  // A piece that other files are built from may lean on them, and is checked there.
  std::set<std::string> pieces;
  // This pass has to finish before any file is judged, because a piece may be listed before the
  // file that uses it.
  for (const std::string& name : engine::Assets::List(""))
    CollectUses(engine::Assets::Document(name), pieces);

  LooseEndFinder finder;
  for (const std::string& name : engine::Assets::List("")) {
    // The added slashes make whole path parts match: SmallCity matches design/SmallCity but not
    // design/MySmallCity.
    if (std::ranges::any_of(pieces, [&](auto& piece) { return ('/' + name).ends_with('/' + piece); }))
      continue;
    if (exists(app::SourceFolder() / "tests/assets" / (name + ".yaml"))) continue;
    // A file that fails to load is reported here, and the loop carries on with the others.
    EXPECT_NO_THROW(finder.VisitFile(name));
  }
  for (const std::string& problem : finder.problems) ADD_FAILURE() << problem;
}

TEST_F(Wiring, TheCheckFindsEachKindOfLooseEnd) {
  engine::Assets::AddText("screens/Faulty", R"(
name: Faulty
Text: ~
DataBinder: Gold
Localizable: Shop/Nothing
LocaleToken: Shop/Nor this
EventListener: {Never: Localize}
ActionTrigger: {target: {target: self, chain: [Name, Colour]}}
)");
  LooseEndFinder finder;
  finder.VisitFile("screens/Faulty");
  std::string ends;
  // Keeps each message from its last colon on, which strips the place. This works as long as the
  // messages themselves contain no colon.
  for (const std::string& problem : finder.problems) ends += problem.substr(problem.rfind(':'));
  EXPECT_EQ(ends,
            ": no provider: no text Shop/Nothing: no text Shop/Nor this: no event Never: no member Colour");
}

TEST_F(Wiring, EveryTextKeyInTheCodeHasAText) {
  // The first group captures the key. The literal must be followed directly by a bracket or
  // semicolon, so a key joined from several parts is not matched.
  const std::regex use(R"re((?:T::_D?\(|T::D\(|Key \w+ =)\s*"([^"]+)"[);])re");
  int uses = 0;
  for (const auto& file : std::filesystem::recursive_directory_iterator(app::SourceFolder() / "src")) {
    if (!file.is_regular_file()) continue;
    std::ifstream stream(file.path());
    const std::string code(std::istreambuf_iterator<char>(stream), {});
    if (code.find("T::") == std::string::npos) continue;
    for (std::sregex_token_iterator key(code.begin(), code.end(), use, 1), end; key != end; ++key, ++uses) {
      EXPECT_TRUE(Keys::Contains(key->str())) << file.path() << ": " << *key;
    }
  }
  // Without a lower bound the test would also pass if the pattern or the folder stopped matching
  // anything. Repeated uses of one key count each time.
  EXPECT_GE(uses, 251);
}

}  // namespace
