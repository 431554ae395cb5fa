#pragma once

#include <string>

#include "engine/scene/Callbacks.h"
#include "engine/scene/Component.h"

/// A gate, which keeps a piece of the interface out of sight until the player is ready for it. This one is
/// closed only while the tutorial holds the interface. After the city's first prestige every gate is open.
class LockUI : public engine::Component {
public:
  static void Register(engine::Registry& types);

  bool Activated() const;
  /// Shows or hides its piece, and remembers an opening for good.
  void TriggerChanged();
  void DebugActivate();

  std::string id;  ///< Shared by both cities.
  engine::Callbacks<> onActivatedEvent;

protected:
  virtual bool ExtraCondition() const;
  virtual void BindEventListener();
  /// Whenever it is found open.
  virtual void OnActivated() {}

  /// The condition of a gate that stays open once it has `reached` its goal.
  bool OpenedOr(bool reached) const;

private:
  void OnCreate() override;

  engine::Handle<engine::Component> behaviour;  ///< What it switches; without one, its own object.
};
