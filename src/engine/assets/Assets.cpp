#include "engine/assets/Assets.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/assets/Expander.h"
#include "engine/assets/TemplateReader.h"
#include "engine/reflection/Registry.h"

namespace engine {
namespace {

struct File {
  std::string name;
  std::string ending;
  std::filesystem::path path;  ///< Empty for one that is only in memory.
  std::string text;
  const Type* type = nullptr;  ///< Known once it has been looked into.
  std::unique_ptr<Asset> asset;

  std::string Content() const {
    if (path.empty()) return text;
    std::ostringstream content;
    std::ifstream stream(path, std::ios::binary);
    if (!stream) throw AssetError(path.string() + ": cannot be read");
    content << stream.rdbuf();
    return std::move(content).str();
  }
};

struct Library {
  std::multimap<std::string, File, std::less<>> files;  ///< By the last word of the name.
  std::map<std::string, std::pair<const Type*, Assets::Importer>> importers;
  std::optional<Expander> expander;

  // A load that refers to other files takes them in, and all are finished together.
  Reader::Agenda* agenda = nullptr;
  std::vector<File*> loading;
  std::vector<Reader::Agenda*> finishing;
};

// Never destroyed: assets last for the process, and may hold what only a live platform can release.
Library& TheLibrary() {
  static auto* library = new Library;
  return *library;
}

std::string_view LastWord(std::string_view name) { return name.substr(name.rfind('/') + 1); }

void Add(File file) {
  Library& library = TheLibrary();
  if (file.name.starts_with("styles/")) library.expander.reset();
  auto [first, last] = library.files.equal_range(LastWord(file.name));
  const auto same = std::find_if(
      first, last, [&](auto& e) { return e.second.name == file.name && e.second.ending == file.ending; });
  if (same == last) {
    library.files.emplace(std::string(LastWord(file.name)), std::move(file));
  } else if (!same->second.asset) {
    same->second = std::move(file);
  }
}

/// The one file that `name` is the name of, or else a tail of, among those that are `suitable`.
File* Match(std::string_view name, const std::function<bool(File&)>& suitable) {
  std::vector<File*> matches;
  auto [first, last] = TheLibrary().files.equal_range(LastWord(name));
  for (; first != last; ++first) {
    File& file = first->second;
    if (file.name == name && suitable(file)) return &file;
    // Tables are only ever read by their full names, so they may share a short one with a screen.
    if (file.name.starts_with("texts/") || file.name.starts_with("styles/")) continue;
    if (file.name.ends_with("/" + std::string(name)) && suitable(file)) matches.push_back(&file);
  }
  if (matches.size() > 1) {
    throw AssetError("\"" + std::string(name) + "\" may be " + matches[0]->name + " or " + matches[1]->name);
  }
  return matches.empty() ? nullptr : matches.front();
}

File& Named(std::string_view name, std::string_view ending) {
  File* file = Match(name, [&](const File& each) { return each.ending == ending; });
  if (!file) throw AssetError("The asset " + std::string(name) + std::string(ending) + " is missing");
  return *file;
}

Node Parsed(const File& file) { return Node::Parse(file.Content(), file.name + file.ending); }

Node Expanded(const File& file) {
  std::optional<Expander>& expander = TheLibrary().expander;
  if (!expander) expander.emplace();
  return expander->Expand(Parsed(file));
}

const Type* TypeOfFile(File& file) {
  if (file.type) return file.type;
  if (file.ending != ".yaml") {
    const auto importer = TheLibrary().importers.find(file.ending);
    return importer == TheLibrary().importers.end() ? nullptr : importer->second.first;
  }
  // The class may come from the file that this one uses. A circle or a dead end is reported by the load.
  Node document = Parsed(file);
  for (int depth = 0; depth < 8 && !document.Find("class") && document.Find("use"); ++depth) {
    const File* used = Match(document["use"].text, [](const File& each) { return each.ending == ".yaml"; });
    document = used ? Parsed(*used) : Node();
  }
  const Node* className = document.Find("class");
  const Type* type = className ? Registry::Instance().Find(className->Text()) : &TypeOf<Template>();
  if (!type || !type->DerivesFrom(TypeOf<Asset>())) className->Fail("unknown class " + className->text);
  return file.type = type;
}

/// Makes the OnLoaded calls that a file's assets are still owed. One OnLoaded may ask for an asset whose own
/// turn has not come.
void Finish(const Asset& outer) {
  for (Reader::Agenda* agenda : std::vector(TheLibrary().finishing)) {
    for (auto& [asset, step] : agenda->loaded) {
      if (asset == &outer && step) std::exchange(step, {})();
    }
  }
}

/// Runs `begin`, and then, unless this is part of a larger load, all that it has put on the agenda.
void LoadTogether(const std::function<void(Reader::Agenda&)>& begin) {
  Library& library = TheLibrary();
  if (library.agenda) return begin(*library.agenda);

  Reader::Agenda agenda;
  const std::size_t before = library.loading.size();
  library.agenda = &agenda;
  try {
    begin(agenda);
    // Steps add steps: every reference known so far is set before the next of the later ones runs.
    for (std::size_t reference = 0, later = 0;
         reference < agenda.references.size() || later < agenda.later.size();) {
      std::exchange(
          reference < agenda.references.size() ? agenda.references[reference++] : agenda.later[later++],
          {})();
    }
    library.agenda = nullptr;
    library.finishing.push_back(&agenda);
    for (const auto& [asset, step] : agenda.loaded) Finish(*asset);
    library.finishing.pop_back();
  } catch (...) {
    std::erase(library.finishing, &agenda);
    library.agenda = nullptr;
    for (; library.loading.size() > before; library.loading.pop_back()) library.loading.back()->asset.reset();
    throw;
  }
  library.loading.resize(before);
}

}  // namespace

void Asset::Register(Registry& types) {
  types.Class<Asset, Object>("engine.Asset").Field("name", &Asset::name);
}

void Assets::AddFolder(const std::filesystem::path& folder) {
  if (!std::filesystem::is_directory(folder))
    throw AssetError("The asset folder " + folder.string() + " is missing");
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    Add({.name = entry.path().lexically_relative(folder).replace_extension().generic_string(),
         .ending = entry.path().extension().string(),
         .path = entry.path()});
  }
}

void Assets::AddText(const std::string& name, std::string yaml) {
  Add({.name = name, .ending = ".yaml", .text = std::move(yaml)});
}

void Assets::AddImporter(std::string ending, const Type& type, Importer importer) {
  TheLibrary().importers[std::move(ending)] = {&type, std::move(importer)};
}

Asset& Assets::Load(std::string_view name, const Type& type) {
  Asset* asset = Find(name, type);
  if (!asset) throw AssetError("The asset " + std::string(name) + " (" + type.name + ") is missing");
  return *asset;
}

Asset* Assets::Find(std::string_view name, const Type& type) {
  File* file = Match(name, [&](File& each) {
    const Type* held = TypeOfFile(each);
    return held && held->DerivesFrom(type);
  });
  if (!file) return FindInner(name, type);
  if (file->asset) {
    if (!TheLibrary().agenda) Finish(*file->asset);
    return file->asset.get();
  }

  if (file->ending != ".yaml") {
    try {
      file->asset = TheLibrary().importers.at(file->ending).second(file->path);
    } catch (const std::exception& error) {
      throw AssetError(file->name + file->ending + ": " + error.what());
    }
    file->asset->name = LastWord(file->name);
    return file->asset.get();
  }

  LoadTogether([file](Reader::Agenda& agenda) {
    const Node document = Expanded(*file);
    TheLibrary().loading.push_back(file);
    file->asset = file->type->CreateObject<Asset>();
    file->asset->name = LastWord(file->name);
    if (auto* tree = dynamic_cast<Template*>(file->asset.get())) {
      TemplateReader::Read(document, *tree, agenda);
    } else {
      Reader(agenda, *file->asset).ReadAsset(document, *file->asset);
    }
  });
  return file->asset.get();
}

Asset* Assets::FindInner(std::string_view name, const Type& type) {
  const std::size_t slash = name.rfind('/');
  if (slash == std::string_view::npos) return nullptr;
  const File* outer = Match(name.substr(0, slash), [](File& each) {
    return each.ending == ".yaml" && TypeOfFile(each) != &TypeOf<Template>();
  });
  if (!outer) return nullptr;
  for (const auto& inner : Load(outer->name, *outer->type).inner) {
    if (inner->name == LastWord(name) && Value(inner).Cast(type)) return inner.get();
  }
  return nullptr;
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view ending) {
  std::vector<std::string> names;
  for (const auto& [word, file] : TheLibrary().files) {
    if (file.ending == ending && (folder.empty() || file.name.starts_with(std::string(folder) + "/"))) {
      names.push_back(file.name);
    }
  }
  std::ranges::sort(names);
  return names;
}

Node Assets::Document(std::string_view name) { return Parsed(Named(name, ".yaml")); }

std::string Assets::Bytes(std::string_view fileName) {
  const std::size_t dot = std::min(fileName.rfind('.'), fileName.size());
  return Named(fileName.substr(0, dot), fileName.substr(dot)).Content();
}

}  // namespace engine
