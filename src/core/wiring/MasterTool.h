#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/World.h"

namespace engine {
class Member;
}

/// Finds the makers' tools whenever a scene has loaded, and lists what each of them can do.
class MasterTool : public engine::Component {
public:
  /// A component that is a tool.
  class IToolable {
  public:
    virtual ~IToolable() = default;
    virtual int Order() const = 0;
    virtual std::string Label() const = 0;
  };

  /// Tags a registered method of a tool.
  struct MethodAttribute {
    std::string group;
    int order = 0;
    std::string name;  ///< Empty for the method's own.
    bool gui = false;  ///< It stands for a control, not for a button.
    bool runtimeOnly = true;
  };

  struct ToolMethod {
    const MethodAttribute* attribute;
    const engine::Member* method;

    const std::string& Label() const;
    void Invoke(const IToolable& target) const;
  };

  using Methods = std::vector<ToolMethod>;
  using Groups = std::vector<std::pair<std::string, Methods>>;

  static void Register(engine::Registry& types);

  /// Inactive ones too, and those that outlive scenes.
  template <class T>
  static std::vector<T*> FindAll() {
    return engine::World::Instance().FindAll<T>(engine::Search::All);
  }
  static Methods FindMethods(const IToolable& target);

  void Setup();
  const std::vector<engine::Handle<IToolable>>& Tools() const { return tools; }
  /// None for a tool that the last `Setup` did not find.
  const Methods* GetMethods(const IToolable& target) const;
  /// In the order of their methods' average order.
  std::optional<Groups> GetGroups(const IToolable& target) const;

private:
  void OnCreate() override;

  std::vector<engine::Handle<IToolable>> tools;
  std::map<const IToolable*, Methods> methods;
};
