/*
 * Creates short-lived currency icons, moves them by tweens and destroys each at the end of its
 * flight. SpawnEffect throws them up to fall and fade, while the two collect effects send them
 * through FlyHome to the header, which is punched at each arrival. Distances are scaled by
 * UnitInPixels. OnStart has to put goldAnchor over the header first, because gold flies to that
 * anchor.
 */
#include "ui/rewards/TopUIEffect.h"

#include <cmath>
#include <numbers>

#include "engine/math/Random.h"
#include "engine/reflection/Registry.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Frame.h"
#include "engine/widgets/Image.h"
#include "ui/hud/HeaderUI.h"
#include "ui/hud/MainUI.h"

namespace {

using engine::SceneObject;
using engine::Vec3;
namespace chance = engine::random;

constexpr float Pi = std::numbers::pi_v<float>;

HeaderUI& Header() { return *MainUI::Instance()->headerUI; }

Vec3 Heading(float angle) { return {std::cos(angle), std::sin(angle), 0}; }

SceneObject& PlaceIcon(const SceneObject& prefab, SceneObject& parent, Vec3 position) {
  SceneObject& icon = engine::Instantiate(prefab, &parent);
  // The new icon's layout is settled before it is placed, so that a pending pass does not move it
  // afterwards.
  engine::Frame::LayOutPending();
  icon.SetPosition(position);
  return icon;
}

}  // namespace

void TopUIEffect::Register(engine::Registry& types) {
  types.Class<TopUIEffect, engine::Component>("TopUIEffect")
      .Field("diamondPrefab", &TopUIEffect::diamondPrefab)
      .Field("goldPrefab", &TopUIEffect::goldPrefab)
      .Field("ticketPrefab", &TopUIEffect::ticketPrefab)
      .Field("candiesPrefab", &TopUIEffect::candiesPrefab)
      .Field("goldAnchor", &TopUIEffect::goldAnchor)
      .Field("gravity", &TopUIEffect::gravity)
      .Field("startVelocity", &TopUIEffect::startVelocity)
      .Field("unit", &TopUIEffect::unit);
}

void TopUIEffect::OnStart() {
  // The header's position is final only after its layout, and the anchor copies it just once.
  engine::Frame::LayOutPending();
  goldAnchor->SetPosition(Header().Owner().Position());
}

void TopUIEffect::SpawnEffect(Vec3 position, const SceneObject& prefab) {
  const float pixels = UnitInPixels();
  // With the defaults and an anchor scale of 1, this is 9.81 * 96, or about 942 pixels per second
  // squared, downwards.
  const Vec3 fall{0, -gravity * pixels, 0};
  for (int left = chance::Range(6, 10); left > 0; --left) {
    SceneObject& icon = PlaceIcon(prefab, *goldAnchor, position);
    const float speed = chance::Range(startVelocity.x, startVelocity.y) * pixels;
    // Between 36 and 144 degrees, so each icon starts upwards, to the left or the right.
    const Vec3 velocity = speed * Heading(chance::Range(0.2f * Pi, 0.8f * Pi));
    // The tween outlives this pass of the loop, so the start, velocity and fall are copied; only
    // the icon is held by reference.
    const auto place = [=, &icon](float t) {
      icon.SetPosition(position + velocity * t + fall * (t * t / 2));
      icon.Get<engine::Image>()->SetAlpha(1 - t * t);
    };
    // Linear, because the formula already bends the path. The value runs from 0 to 1 in 0.8
    // seconds, and the alpha goes with it: 0.75 at t = 0.5 and 0 at the end.
    engine::Tween(icon).Value(0, 1, 0.8f, place).Eased(engine::Ease::Linear).OnComplete([&icon] {
      icon.Destroy();
    });
  }
}

void TopUIEffect::SpawnCollectDiamondEffect(Vec3 position, const Callback& onCompleted) {
  // Drawn once, since the last index must be known to hand over the callback. With no pause and
  // flights that lengthen with the index, that icon also lands last.
  const int count = chance::Range(3, 5);
  for (int i = 0; i < count; ++i) {
    FlyHome(PlaceIcon(*diamondPrefab, Header().DiamondIcon().Owner(), position), i, 0,
            i == count - 1 ? onCompleted : Callback(), &HeaderUI::PunchDiamond);
  }
}

void TopUIEffect::ShowGoldCollectEffect(Vec3 position, int pieceAmount, const Callback& onCompleted) {
  // With a pieceAmount of 0 no icon is made and onCompleted is not called. The pauses are random
  // here, so the icon that carries the callback need not be the last to land.
  for (int i = 0; i < pieceAmount; ++i) {
    FlyHome(PlaceIcon(*goldPrefab, *goldAnchor, position), i, chance::Range(0.1f, 0.9f),
            i == pieceAmount - 1 ? onCompleted : Callback(), &HeaderUI::PunchGold);
  }
}

void TopUIEffect::FlyHome(SceneObject& icon, int index, float pause, const Callback& onArrival,
                          void (HeaderUI::*punch)()) const {
  // Scatters one unit in any direction, waits, then flies to its parent's origin, so the parent
  // chosen by the caller is the target. Index 3 takes 0.8 + 0.3 = 1.1 seconds for the last leg.
  engine::Tween(icon)
      .Move(icon.Position() + UnitInPixels() * Heading(chance::Range(0.0f, 2 * Pi)), 0.5f)
      .Wait(pause)
      .LocalMove(Vec3(0), 0.8f + 0.1f * static_cast<float>(index))
      .Eased(engine::Ease::InQuad)
      .OnComplete([=, &icon] {
        // All icons but one carry an empty callback, and calling an empty std::function throws.
        if (onArrival) onArrival();
        (Header().*punch)();
        icon.Destroy();
      });
}
