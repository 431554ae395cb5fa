#pragma once

#include <string>
#include <vector>

#include "core/numbers/SecuredDouble.h"
#include "engine/reflection/Value.h"
#include "engine/scene/Event.h"

/// A node of a city's formula graph. The graph must stay acyclic. Either end of an edge may be destroyed
/// first: the other end lets go of it.
class IParameter : public engine::Object {
public:
  /// Registers every kind of node.
  static void Register(engine::Registry& types);

  IParameter(const IParameter&) = delete;
  IParameter& operator=(const IParameter&) = delete;
  ~IParameter() override;

  virtual SecuredDouble Value() const = 0;
  virtual void SetValue(SecuredDouble value) = 0;
  /// The value read as a flag.
  bool IsOn() const { return Value().AsBool(0.3f); }

  const std::string& Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  virtual std::string Description() const;
  std::string ToString() const override { return Description(); }

  const engine::Value& UserData() const { return userData; }
  void SetUserData(engine::Value value) { userData = std::move(value); }

  engine::Event<IParameter&> Changed;

protected:
  explicit IParameter(std::string name = {}) : name(std::move(name)) {}

  /// Adds an edge: from now on the changes of `input` reach OnParameterChanged.
  void Follow(IParameter& input);
  void Unfollow(IParameter& input);
  /// Moves the edge that `slot` stands for.
  template <class Node>
  void Refollow(Node*& slot, Node* input) {
    if (slot) Unfollow(*slot);
    slot = input;
    if (slot) Follow(*slot);
  }

  virtual void OnParameterChanged() { Changed.Raise(*this); }
  /// A followed input is being destroyed: drop it, quietly. OnParameterChanged comes next.
  virtual void Forget(const IParameter& /*input*/) {}

private:
  std::string name;
  engine::Value userData;
  std::vector<engine::Handle<IParameter>> followers;
};
