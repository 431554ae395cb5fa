/*
 * Registers the kinds of view and gives each its animator, looked up on first use and then kept.
 */
#include "city/walkers/BulbModelView.h"

#include "city/walkers/BakedAnimator.h"
#include "economy/skins/BulbSkinData.h"
#include "engine/animation/Animator.h"
#include "engine/reflection/Registry.h"

void BulbModelView::Register(engine::Registry& types) {
  types.Class<BulbModelView, engine::Component>("BulbModelView").Field("target", &BulbModelView::target);
  // `blobShadow` is private to the derived view; its `friend` declaration lets the base class name
  // it here.
  types.Class<BulbModelViewAnimator, BulbModelView>("BulbModelViewAnimator")
      .Field("blobShadow", &BulbModelViewAnimator::blobShadow);
  types.Class<BulbModelViewBaked, BulbModelView>("BulbModelViewBaked");
  types.Class<BulbSkinView, engine::Component>("BulbSkinView");
}

// The animator must sit on the same object as the view, since children are not searched.
engine::Animator& BulbModelViewAnimator::GetAnimator() {
  if (!animator) animator = Owner().Get<engine::Animator>();
  return *animator;
}

BakedAnimator& BulbModelViewBaked::GetBakeAnimator() {
  if (!bakedAnimator) bakedAnimator = Owner().Get<BakedAnimator>();
  return *bakedAnimator;
}
