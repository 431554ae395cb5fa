#pragma once

#include "engine/scene/Component.h"

class BakedAnimator;
class BulbSkinData;

namespace engine {
class Animator;
}

/// A bulb's model in one skin.
class BulbModelView : public engine::Component {
public:
  /// Registers every kind of view.
  static void Register(engine::Registry& types);

  BulbSkinData& Data() const { return *target; }
  void SetActive(bool active) { Owner().SetActive(active); }

private:
  engine::Handle<BulbSkinData> target;
};

/// A model whose limbs an animator moves.
class BulbModelViewAnimator : public BulbModelView {
public:
  engine::Animator& GetAnimator();
  engine::SceneObject& GetBlobShadow() const { return *blobShadow; }

private:
  friend class BulbModelView;

  engine::Handle<engine::Animator> animator;
  engine::Handle<engine::SceneObject> blobShadow;
};

/// A model whose movements are baked.
class BulbModelViewBaked : public BulbModelView {
public:
  BakedAnimator& GetBakeAnimator();

private:
  engine::Handle<BakedAnimator> bakedAnimator;
};

/// Marks a model as a skin's.
class BulbSkinView : public engine::Component {};
