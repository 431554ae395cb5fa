#pragma once

#include <vector>

#include "core/input/ITapable.h"
#include "engine/scene/Component.h"

class Block;
class BuildingData;
class BuildingDataWrapper;
class IBuildingBroker;

/// The view of a building: its models, its lights, and what a tap hits.
class Building : public engine::Component, public ITapable {
public:
  static void Register(engine::Registry& types);

  void Init(::Block& owner);
  void Show();

  // `userAction` is false for what was already so when the city was shown.
  void SetUnlockable(bool unlockable);
  void SetUnlocked(bool unlocked, bool userAction);
  void SetLit(bool lit, bool userAction);

  void ChangeDisplay();
  /// From dark at 0 to lit at 1.
  void Simulate(float alpha);
  void ChangeEvolvedVisual(int index, bool animated);
  /// The model of that stage, or of the nearest one that it has.
  engine::SceneObject& EvolvedVisual(int index) const;
  void ToggleCollider(bool enable);
  void ClearPropertyBlock();

  void OnTapped() override;
  /// Has the city's preview take its portrait.
  void Preview();

  BuildingDataWrapper& DataWrapper() const;
  BuildingData& Data() const;
  ::Block& Block() const { return *block; }
  /// Its entrance in the walking graph.
  int NodeIndex() const { return nodeIndex; }
  /// The offer's bubble that is attached to it, if any.
  IBuildingBroker* Broker() const { return broker; }
  void SetBroker(engine::Handle<IBuildingBroker> value) { broker = value; }

private:
  template <class Part>
  std::vector<Part*> Parts() const {
    return Owner().GetAllInChildren<Part>(engine::Search::All);
  }

  int ClampStage(int index) const;
  void SetVisible(bool value);
  void RedrawShadows() const;
  engine::Routine Grow(int index, float fromHeight);

  int nodeIndex = 0;
  std::vector<engine::Handle<engine::SceneObject>> evolvedVisuals;
  std::vector<float> evolvedCashHeight;
  engine::Handle<engine::SceneObject> props;  ///< What moves, and is the same at every stage.
  engine::Handle<engine::SceneObject> plot;   ///< Stands in its place until it is unlocked.

  engine::Handle<IBuildingBroker> broker;
  engine::Handle<::Block> block;
  mutable engine::Handle<BuildingDataWrapper> dataWrapper;
  engine::RoutineHandle changeVisualRoutine;
  bool visible = true;
};
