/*
 * Credits rewards and flies icons for them to the header. A spawner describes the icons in a
 * Flight, AddBonusNode holds the amount back from its counter and credits it, and Fly launches the
 * icons. The icon launched last calls Remove, which clears the flight, lands the amount on the
 * counter and announces it. `list` owns the rewards in flight, and the tween callbacks keep
 * iterators into it, so a node may be erased only together with its tweens. ShutDown lands
 * whatever remains.
 */
#include "city/particles/UIParticle.h"

#include <numbers>
#include <optional>
#include <stdexcept>
#include <utility>

#include "city/camera/CameraController.h"
#include "city/root/City.h"
#include "core/events/EventDispatcher.h"
#include "core/logging/Logger.h"
#include "core/pooling/PoolingMaster.h"
#include "core/profile/Arriving.h"
#include "core/profile/Settings.h"
#include "economy/cities/Cities.h"
#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflection/Registry.h"
#include "engine/render/Camera.h"
#include "engine/scene/Input.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Frame.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/hud/HeaderUI.h"
#include "ui/hud/MainUI.h"

namespace {

using Currency = GlobalPrice::Currency;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

/// How far the icons burst out, in design units.
constexpr float BurstRadius = 80;

HeaderUI& Header() { return *MainUI::Instance()->headerUI; }

// City positions are projected to pixels, while UI positions are pixels already. Depth is dropped
// so that the icons start in the plane of the UI.
Vec3 OnScreen(Vec3 position, bool onUI) {
  if (!onUI) position = City::Current()->CameraController().Camera().WorldToScreenPoint(position);
  return {position.x, position.y, 0};
}

// Cells have no arriving counter, so they are credited but neither held back nor landed.
std::optional<Pellum::Arriving::Counter> CounterOf(Currency currency) {
  using enum Pellum::Arriving::Counter;
  switch (currency) {
    case Currency::Gold: return Gold;
    case Currency::Diamond: return Diamond;
    case Currency::Ticket: return Ticket;
    case Currency::Candies: return Candies;
    case Currency::Cell: return std::nullopt;
  }
  return std::nullopt;
}

/// As the currencies' own adding rounds it, and ignores it unless above 0.
SecuredDouble Credited(SecuredDouble value) { return value > 0 ? value.Round() : SecuredDouble(); }

// The upper bound is exclusive for integers: 5 is not drawn.
int ThreeOrFour() { return engine::random::Range(3, 5); }

// A point on the circle, not inside it, so all icons burst equally far: angle 0 at a screen scale
// of 2 gives (160, 0, 0).
Vec3 RandomBurst() {
  const float angle = engine::random::Range(0.0f, 2 * std::numbers::pi_v<float>);
  return Vec3(std::cos(angle), std::sin(angle), 0) * BurstRadius * engine::Canvas::ScreenScale();
}

}  // namespace

// Holds references and lives only for the call to Fly. The callbacks outlast it, so they copy what
// they need from it.
struct UIParticle::Flight {
  const engine::Frame& icon;
  int count = 0;
  Vec3 from;
  const engine::Component& counter;
  void (HeaderUI::*punch)();
  bool straggles = false;  ///< Each icon lingers for a time of its own.
};

void UIParticle::Register(engine::Registry& types) {
  types.Class<UIParticle, engine::Component>("UIParticle")
      .Field("tapParticle", &UIParticle::tapParticle)
      .Field("diamondPrefab", &UIParticle::diamondPrefab)
      .Field("goldPrefab", &UIParticle::goldPrefab)
      .Field("ticketPrefab", &UIParticle::ticketPrefab)
      .Field("candiesPrefab", &UIParticle::candiesPrefab)
      .Property("InFlight", &UIParticle::InFlight);
}

void UIParticle::BonusEffect::GetBonus() const {
  switch (value.currency) {
    case Currency::Gold: return Cities::Current().AddGold(value.value);
    case Currency::Cell: return Cities::Current().AddCell(value.value);
    case Currency::Diamond: return Pellum::Settings::AddDiamond(value.value);
    case Currency::Ticket: return Pellum::Settings::AddTicket(value.value);
    case Currency::Candies: return Pellum::Settings::AddCandies(value.value);
  }
  throw std::out_of_range("No such currency");
}

// Must release exactly what HoldBack added, or the counter would stay off by the difference. Both
// therefore pass the value through Credited.
void UIParticle::BonusEffect::Land() const {
  if (const auto counter = CounterOf(value.currency)) Pellum::Arriving::Land(*counter, Credited(value.value));
}

void UIParticle::BonusEffect::DestroyObjects() {
  for (SceneObject* object : gameObjects) {
    // Icons that arrived earlier have destroyed themselves, so their handles are empty by now.
    if (!object) continue;
    // Stopped before the object goes, since the callback holds a node that Remove has already
    // erased.
    engine::Tween::Kill(object);
    object->Destroy();
  }
  gameObjects.clear();
}

void UIParticle::HoldBack(GlobalPrice value) {
  if (const auto counter = CounterOf(value.currency)) Pellum::Arriving::Add(*counter, Credited(value.value));
}

// For a reward without icons: a temporary effect with no objects releases the amount, and
// listeners are told as after a flight.
void UIParticle::Land(GlobalPrice value) {
  BonusEffect{value, {}}.Land();
  EventDispatcher::Instance().Dispatch(Pellum::EventType::RewardLanded);
}

UIParticle::Node UIParticle::AddBonusNode(GlobalPrice value, bool held) {
  // Iterators of a std::list survive insertions and the removal of other nodes, which lets
  // callbacks hold on to this one.
  const Node node = list.insert(list.end(), {value, {}});
  if (held) return node;
  // On its way before it is credited, so that the counters, which hear of the credit, do not show it yet.
  HoldBack(value);
  node->GetBonus();
  return node;
}

void UIParticle::Remove(Node node) {
  // Moved out first, because erasing frees the node. By the time listeners hear of the landing,
  // InFlight no longer counts this reward.
  BonusEffect reward = std::move(*node);
  list.erase(node);
  reward.DestroyObjects();
  reward.Land();
  EventDispatcher::Instance().Dispatch(Pellum::EventType::RewardLanded);
}

void UIParticle::OnDestroy() {
  // Gone with its scene before it landed: it was credited all the same, and the next counters show it.
  for (const BonusEffect& reward : list) reward.Land();
  list.clear();
}

engine::Vec3 UIParticle::Middle() { return Vec3(Owner().Get<engine::Frame>()->ScreenRect().Center(), 0); }

void UIParticle::ShutDown() {
  OnShutDown.Raise();
  // Starts again from the front each time, since Remove erases the node and its listeners may
  // change the list.
  while (!list.empty()) {
    Logger::Log("UIParticle", "[{0} Shutdown Collector] {1}", Cities::Current().ToString(),
                list.front().ToString());
    Remove(list.begin());
  }
}

void UIParticle::SpawnTapParticle() {
  SceneObject& mark = wex::pooling::PoolingMaster::Spawn(tapParticle->Owner(), &Owner());
  mark.SetPosition(Vec3(engine::Input::Finger().position, 0));
}

void UIParticle::SpawnCollectDiamondEffect(Vec3 position, SecuredDouble value, bool onUI) {
  Fly({Currency::Diamond, value}, {*diamondPrefab, ThreeOrFour(), OnScreen(position, onUI),
                                   Header().DiamondIcon(), &HeaderUI::PunchDiamond});
}

void UIParticle::SpawnCollectTicketEffect(Vec3 position, SecuredDouble value, bool onUI) {
  Fly({Currency::Ticket, value},
      {*ticketPrefab, ThreeOrFour(), OnScreen(position, onUI), *Header().ticketIcon, &HeaderUI::PunchTicket});
}

void UIParticle::SpawnCollectCandiesEffect(Vec3 position, float value, bool onUI) {
  Fly({Currency::Candies, value}, {*candiesPrefab, ThreeOrFour(), OnScreen(position, onUI),
                                   *Header().candiesIcon, &HeaderUI::PunchCandies});
}

void UIParticle::SpawnCollectGoldEffect(Vec3 position, SecuredDouble value, bool onUI, bool isBonus,
                                        std::function<void()> credited) {
  // A bonus sends 6 to 9 icons, as the upper bound is exclusive; ordinary gold sends 4.
  const int count = isBonus ? engine::random::Range(6, 10) : 4;
  Fly({Currency::Gold, value},
      {*goldPrefab, count, OnScreen(position, onUI), *Header().goldText, &HeaderUI::PunchGold, true},
      std::move(credited));
}

void UIParticle::SpawnHeldGoldEffect(Vec3 position, SecuredDouble value, bool onUI, bool isBonus) {
  const int count = isBonus ? engine::random::Range(6, 10) : 4;
  // Passing true skips both the holding back and the credit, which would otherwise count this gold
  // twice.
  Fly(AddBonusNode({Currency::Gold, value}, true),
      {*goldPrefab, count, OnScreen(position, onUI), *Header().goldText, &HeaderUI::PunchGold, true});
}

void UIParticle::Fly(GlobalPrice value, const Flight& flight, std::function<void()> credited) {
  const auto node = AddBonusNode(value);
  if (credited) credited();  // Before anyone can save.
  Fly(node, flight);
}

void UIParticle::Fly(Node node, const Flight& flight) {
  for (int i = 0; i < flight.count; ++i) {
    SceneObject& icon = engine::Instantiate(flight.icon.Owner(), &Owner());
    // Recorded before the tween starts, so that an early Remove finds this icon and can stop it.
    node->gameObjects.emplace_back(&icon);
    engine::Frame::LayOutPending();
    icon.SetPosition(flight.from);
    // Each icon takes 0.1 seconds longer on the last leg than the one before: without lingering,
    // the first arrives after 1.3 seconds and the fourth after 1.6. The counter's position is read
    // now, at launch, and not followed afterwards.
    engine::Tween(icon)
        .Move(flight.from + RandomBurst(), 0.5f)
        .Wait(flight.straggles ? 0.1f + engine::random::Range(0.0f, 0.8f) : 0)
        .Move(flight.counter.Owner().Position(), 0.8f + 0.1f * static_cast<float>(i))
        .Eased(engine::Ease::InQuad)
        .OnComplete([this, node, &icon, last = i == flight.count - 1, punch = flight.punch] {
          // Remove destroys this icon along with the others, and `node` is invalid after it. Every
          // arrival punches the counter, but only this one changes its amount.
          last ? Remove(node) : icon.Destroy();
          (Header().*punch)();
        });
  }
}

void UIParticle::SpawnCollectGoldEffect(const SceneObject& prefab, SecuredDouble value) {
  const auto node = AddBonusNode({Currency::Gold, value});
  CameraController& rig = City::Current()->CameraController();
  // On the rig, it stays on course while the player pans.
  SceneObject& pile = engine::Instantiate(prefab, &rig.Owner());
  node->gameObjects.emplace_back(&pile);
  // A running animator could write its own pose over the tweened transform.
  if (auto* animator = pile.Get<engine::Animator>()) animator->SetEnabled(false);
  pile.SetPosition(prefab.Position());
  pile.SetRotation(prefab.Rotation());
  pile.SetLocalScale(prefab.Scale());
  pile.SetActive(true);

  // Just behind the near plane, where it is still drawn whole.
  constexpr float depth = 5;
  // Here z is the distance from the camera, which ScreenToWorldPoint needs besides the pixel
  // position.
  const Vec3 counter(Vec2(Header().goldText->Owner().Position()), depth);
  // In the rig's space, to match LocalMove; a world position would be left behind as the rig
  // moves.
  const Vec3 target = rig.Owner().ToLocal(rig.Camera().ScreenToWorldPoint(counter));
  // Runs alongside the move: the pile swells by a fifth while it is already on its way.
  engine::Tween(pile).Scale(pile.LocalScale() * 1.2f, 0.15f);
  engine::Tween(pile)
      .LocalMove(target, engine::random::Range(0.8f, 1.2f))
      .Eased(engine::Ease::InQuad)
      .OnComplete([this, node] {
        Remove(node);
        Header().PunchGold();
      });
}
