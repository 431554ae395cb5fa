#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Node.h"
#include "engine/reflection/Value.h"

namespace engine {

class Asset;
class SceneObject;

/// Fills registered types from data. References are set only once the whole file has been read, so
/// read things where they will stay: size a vector first, then read into its elements.
class Reader {
public:
  /// The steps that wait for the end of a load, in the order in which they run.
  struct Agenda {
    std::vector<std::function<void()>> references;
    std::vector<std::function<void()>> later;
    std::vector<std::pair<const Asset*, std::function<void()>>> loaded;  ///< By the file they are of.
  };

  Reader(Agenda& agenda, Asset& asset, SceneObject* object = nullptr)
      : agenda(&agenda), asset(&asset), object(object) {}

  template <class T>
  void Read(const Node& node, T& into) {
    Read(node, TypeOf<T>(), &into);
  }
  void Read(const Node& node, const Type& type, void* into);
  /// For values without references in them.
  template <class T>
  T Get(const Node& node) {
    T value{};
    Read(node, value);
    return value;
  }

  /// The plain reading of a class, for its shorthand to fall back on: a map of its fields, or a list
  /// of them in the order of registration.
  template <class T>
  void ReadFields(const Node& node, T& into) {
    ReadFields(node, TypeOf<T>(), &into);
  }
  void ReadFields(const Node& node, const Type& type, void* into);

  /// Reads `text` as "Member" (of this object or the nearest above that has it), "Object.Member" or
  /// "Object.Type.Member". `place` is for errors.
  void ReadMemberReference(const Node& place, std::string text, Handle<Object>& target, std::string& member);

  /// Runs once every reference is set.
  void Later(std::function<void()> step) { agenda->later.push_back(std::move(step)); }
  /// The object whose component is being read; none in a design asset.
  SceneObject* Context() const { return object; }
  /// The thing that `text` refers to. Only for use in Later steps.
  Value Resolve(const Node& place, std::string_view text, const Type& wanted) const;

private:
  friend class Assets;

  void ReadAsset(const Node& node, Asset& into);
  void ReadReference(const Node& node, const Type& type, void* into);
  Value ResolveAsset(const Node& place, std::string_view name, const Type& wanted) const;
  SceneObject& Locate(const Node& place, std::string_view path) const;

  Agenda* agenda;
  Asset* asset;
  SceneObject* object;
};

}  // namespace engine
