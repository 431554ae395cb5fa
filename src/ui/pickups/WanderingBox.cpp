/*
 * Parks a box far above the city, drops it onto a random spot of an area's floor and lets it drift
 * between random goals until Hide. A derived class supplies Show, which is expected to set the
 * bonus and call DropInto. The box counts as showing only once the drop has ended, and OnLanded
 * follows then.
 */
#include "ui/pickups/WanderingBox.h"

#include "engine/format/Format.h"
#include "engine/math/Random.h"
#include "engine/reflection/Registry.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"

using engine::Vec3;

namespace {

constexpr Vec3 OutOfSight{0, 1000, 0};
constexpr Vec3 Drop{0, 20, 0};

}  // namespace

void WanderingBox::Register(engine::Registry& types) {
  types.Class<WanderingBox, engine::Component>("WanderingBox")
      .Field("maxSpeed", &WanderingBox::maxSpeed)
      .Field("changeDirTime", &WanderingBox::changeDirTime)
      .Field("changDirSpeed", &WanderingBox::changDirSpeed)
      .Property("Showing", &WanderingBox::Showing)
      .Property("Bonus", &WanderingBox::Bonus)
      .Property("BonusText", &WanderingBox::BonusText)
      .Method("Hide", &WanderingBox::Hide)
      .Method("ForceShow", &WanderingBox::ForceShow);
}

void WanderingBox::Hide() {
  showing = false;
  StopAllRoutines();
  // Without this a box hidden in mid fall would still land, set showing and begin to wander.
  engine::Tween::Kill(this);
  Owner().SetPosition(OutOfSight);
}

void WanderingBox::ForceShow() {
  Hide();
  Show();
}

std::string WanderingBox::BonusText() const { return engine::Format("$\n{0:0.#}", bonus); }

void WanderingBox::SetBonus(SecuredDouble value) {
  bonus = value;
  RaiseChanged();
}

void WanderingBox::DropInto(const engine::Bounds& value) {
  area = value;
  const Vec3 spot = RandomPoint();
  Owner().SetPosition(spot + Drop);
  engine::Tween(this).Move(spot, 0.3f).Eased(engine::Ease::OutBack).OnComplete([this] {
    showing = true;
    StartRoutine(Wander());
    OnLanded();
  });
}

Vec3 WanderingBox::RandomPoint() const {
  return {engine::random::Range(area.min.x, area.max.x), area.min.y,
          engine::random::Range(area.min.z, area.max.z)};
}

// The velocity carries over from goal to goal, so the box turns in curves. With the default values
// a goal lasts 1 to 3 seconds, and a box at rest needs about one second of steady pull to reach
// full speed.
engine::Routine WanderingBox::Wander() {
  Vec3 velocity{0};
  while (true) {
    const Vec3 goal = RandomPoint();
    for (float left = changeDirTime * engine::random::Range(0.5f, 1.5f); left >= 0;
         left -= engine::Time::Delta()) {
      co_await engine::NextFrame();
      const float delta = engine::Time::Delta();
      const Vec3 way = goal - Owner().Position();
      // A box that sits on its goal has no direction, and normalising a zero vector would divide
      // by zero.
      if (length(way) > 1e-5f) velocity += normalize(way) * changDirSpeed * delta;
      if (length(velocity) > maxSpeed) velocity = normalize(velocity) * maxSpeed;
      Owner().SetPosition(Owner().Position() + velocity * delta);
    }
  }
}
