#pragma once

#include <string>

#include "city/walkers/Character.h"
#include "economy/bulbs/BulbData.h"
#include "economy/formulas/Evaluators.h"

class Building;
class BulbFactory;

/// A walker that carries light to a building.
class Bulb : public Character, public ILiveBulb {
public:
  static void Register(engine::Registry& types);

  void Init(BulbFactory& factory);
  using Character::DoWalk;
  void DoWalk(int from, Building& building, StartCallback onStart, NodeCallback onReachedNode,
              Callback onCompleted);

  /// The skin that it puts on when it is spawned.
  virtual std::string ActiveSkinKey() const;
  virtual void ChangeView(const std::string& skinKey) { data.skinKey = skinKey; }
  void AlignOutline();

  void UpdateParameter(SecuredDouble powerMultiplier);
  /// Its power. It follows upgrades and boosts while the bulb walks.
  IParameter& EffectivePowerParameter() { return effectivePowerParameter; }
  float EffectiveSpeed() const override;

  const BulbData& GetBulbData() const override { return data; }
  SecuredDouble EffectivePower() const override { return effectivePowerParameter.Value(); }
  bool IsLive() const override { return Owner().IsActive(); }
  bool IsKing() const { return data.bulbType == BulbData::BulbType::Type2; }

  void OnSpawn() override;
  void OnDespawn() override;

  BulbData data;
  /// The factory draws the types by its own chances; this one is a designer's note on the template.
  SecuredDouble spawnProbability;
  // A citizen's way home. A bulb never goes home: it ends in a building.
  int spawnNode = 0;
  double endTime = 0;

protected:
  /// Adds what multiplies its own power. Runs once in the object's life.
  virtual void SetupParameter(AbstractEvaluator& power);

  void OnStartWalk(int from, int to) override;
  void OnReachedNode(int node) override;
  void OnWalkCompleted() override;

  /// Where it has just been: the doorstep, once it has walked in.
  engine::Vec3 OneStepBehind() const;

  engine::Handle<BulbFactory> bulbFactory;

private:
  void ForgetRoute();

  Parameter powerParameter{SecuredDouble(0)};
  ProductEvaluator effectivePowerParameter;
  bool isSetupParameter = false;
};
