/*
 * Drives a world frame by frame and checks which component calls come, in what order and with what
 * effect. Witness writes its calls into one shared list; Calls hands that list over and empties
 * it, so a check sees only what came since the last one. The fixture registers the types in its
 * constructor, because the spawned texts refer to components, fields and callbacks by those names.
 */
#include "engine/scene/World.h"

#include <stdexcept>

#include <gmock/gmock.h>

#include "engine/assets/Assets.h"
#include "engine/scene/Callbacks.h"
#include "engine/scene/Input.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::vector<std::string> calls;

/// Writes down every call that the engine makes.
class Witness : public Component {
public:
  void Note(const std::string& what) { calls.push_back(Owner().Name() + " " + what); }

  Handle<Witness> other;
  std::vector<Handle<SceneObject>> objects;
  Callbacks<int> onUpdate;

private:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override { Note("update"), onUpdate.Raise(7); }
  void OnLateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  // The handle tests false once its component is gone, so the note tells whether the other one
  // could still be used at this moment.
  void OnDestroy() override { Note(other ? "destroy, other alive" : "destroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
};

class EarlyWitness : public Witness {};

class WorldTest : public EngineTest {
protected:
  WorldTest() {
    types.Class<Witness, Component>("Witness")
        .Field("other", &Witness::other)
        .Field("objects", &Witness::objects)
        .Field("onUpdate", &Witness::onUpdate)
        .Method("Note", &Witness::Note);
    types.Class<EarlyWitness, Witness>("EarlyWitness").Order(-1);
  }

  static std::vector<std::string> Calls() { return std::exchange(calls, {}); }
};

TEST_F(WorldTest, CallsComeInTheStatedOrder) {
  SceneObject& root = Spawn(R"(
    children:
      - {name: a, Witness: {other: b}}
      - {name: b, EarlyWitness: {other: a}}
      - {name: disabled, Witness: {enabled: false}}
      - {name: inactive, active: false, Witness: }
  )");
  // The lower order puts b first. An object is created and enabled before the next is created; the
  // disabled component is created but not enabled, and the inactive one gets no call at all.
  EXPECT_THAT(Calls(), ElementsAre("b create", "b enable", "a create", "a enable", "disabled create"));
  Step();
  EXPECT_THAT(Calls(), ElementsAre("b start", "a start", "b update", "a update", "b late", "a late"));

  root.Find("a")->SetActive(false);
  root.Find("b")->SetActive(false);
  root.Find("a")->SetActive(true);
  root.Destroy();
  Step();
  // Destroy waits for the end of the frame, so a still updates once more, without a second start.
  // Both a and b find the other alive, so neither is freed before both have been told.
  EXPECT_THAT(Calls(), ElementsAre("a disable", "b disable", "a enable", "a update", "a late", "a disable",
                                   "a destroy, other alive", "b destroy, other alive", "disabled destroy"));
}

TEST_F(WorldTest, AnObjectDestroyedInItsOwnHandlerLastsUntilTheFrameEnds) {
  // Note without an argument takes the raised value, 7, while Note(done) takes its own text. Both
  // still run although Destroy comes first in the list.
  const Handle<Witness> witness =
      Spawn("{name: a, Witness: {onUpdate: [Destroy, Note, Note(done)]}}").Get<Witness>();
  Event<> outside;
  outside.Subscribe(witness.Get(), [] { ADD_FAILURE() << "its owner is gone"; });
  Step();

  EXPECT_THAT(Calls(), testing::IsSupersetOf({"a 7", "a done", "a late", "a destroy"}));
  Witness successor;  // Takes over the freed slot.
  // The old handle must not come to mean the new component, even though that one has the same
  // slot.
  EXPECT_FALSE(witness);
  EXPECT_THROW(witness->Note("gone"), std::logic_error);
  outside.Raise();
}

TEST_F(WorldTest, AnExceptionEndsOnlyThatCall) {
  Witness& witness = *Spawn("{name: a, Witness: , children: [{name: b, Witness: }]}").Get<Witness>();
  witness.onUpdate.Subscribe(&witness, [] { throw std::runtime_error("oops"); });
  Step();
  // The throw ends only the handler of a: its child still updates, and a itself still gets its
  // late call.
  EXPECT_THAT(Calls(), testing::IsSupersetOf({"b update", "a late"}));
  EXPECT_THAT(TakeUncaught(), ElementsAre(HasSubstr("oops")));
}

TEST_F(WorldTest, ACopyRefersToItsOwnPartsAndSharesTheRest) {
  SceneObject& root = Spawn(R"(
    children:
      - {name: outside}
      - name: original
        Witness: {other: inside, objects: [inside, outside], onUpdate: inside.SetActive(false)}
        children: [{name: inside, Witness: }]
  )");
  SceneObject& original = *root.Find("original");
  SceneObject& copy = Instantiate(original);
  Witness& witness = *copy.Get<Witness>();

  EXPECT_EQ(&witness.other->Owner(), copy.Find("inside"));
  // A reference to something inside the copied tree moves to the copy, while one to an object
  // beyond it stays as it was. The target of onUpdate moves too, so the raise below switches off
  // the copy's part alone.
  EXPECT_THAT(witness.objects, ElementsAre(copy.Find("inside"), root.Find("outside")));
  witness.onUpdate.Raise(0);
  EXPECT_FALSE(copy.Find("inside")->IsActive());
  EXPECT_TRUE(original.Find("inside")->IsActive());
}

TEST_F(WorldTest, AHeldSceneWaitsThenReplacesAllButTheKeptObjects) {
  Assets::AddText("Next", "{name: next, Witness: }");
  Spawn("{name: old, Witness: {enabled: false}}");
  Spawn("{name: kept, Witness: {enabled: false}}").KeepAcrossScenes();
  const auto load = world.LoadSceneAsync("Next");
  load->allowActivation = false;
  Calls();

  Step(3);
  EXPECT_TRUE(load->ready && !load->done);
  load->allowActivation = true;
  Step();
  // The new object is enabled in the frame of the switch, but its start has not come yet. The kept
  // object is missing from the list because the switch makes no call on it.
  EXPECT_THAT(Calls(), ElementsAre("old destroy", "next create", "next enable"));

  const Handle<SceneObject> first = world.FindObject("next");
  // Loading the scene that is already shown still replaces its objects: the old handle dies, and a
  // new object bears the name.
  world.LoadScene(world.SceneName());
  Step();
  EXPECT_FALSE(first);
  EXPECT_TRUE(world.FindObject("next") && world.FindObject("kept"));
}

TEST_F(WorldTest, APauseStopsGameTimeAndAlternatesWithResume) {
  Spawn("{name: a, Witness: {enabled: false}}");
  Step();
  Calls();
  const double before = Time::Now();

  // Setting the state that already holds makes no call, so one pause is heard, and even a disabled
  // component hears it.
  for (bool paused : {false, true, true}) world.SetPaused(paused);
  Run(100);
  world.SetPaused(false);
  Step();
  EXPECT_THAT(Calls(), ElementsAre("a pause", "a resume"));
  EXPECT_NEAR(Time::Now() - before, 1.0 / 60, 1e-6);
  EXPECT_GT(Time::Real(), 100);

  platform.Time().Advance(5);
  Step();
  // A gap of five seconds counts as a third of a second, so a stall does not throw game time far
  // ahead.
  EXPECT_FLOAT_EQ(Time::Delta(), 1.0f / 3);
}

TEST_F(WorldTest, AClickWithinOneFrameIsSeenOverTwo) {
  Input::Push({.kind = platform::InputEvent::Kind::PointerDown, .x = 3, .y = 4});
  Input::Push({.kind = platform::InputEvent::Kind::PointerUp, .x = 3, .y = 4});
  Step();
  EXPECT_TRUE(Input::Finger().pressed && Input::Finger().held && !Input::Finger().released);
  Step();
  EXPECT_TRUE(Input::Finger().released && !Input::Finger().held);
}

TEST_F(WorldTest, AMovedObjectKeepsItsPlaceAndFollowsItsNewParent) {
  SceneObject& parent = Spawn("{position: [1, 0, 0], rotation: [0, 90, 0], scale: 2}");
  SceneObject& child = Spawn("{position: [3, 0, 0]}");
  child.SetParent(&parent);
  // The offset of (2, 0, 0) is halved by the scale of 2 and turned back by 90 degrees, which
  // leaves one unit forward.
  EXPECT_LT(glm::distance(child.LocalPosition(), Forward), 1e-5f);
  EXPECT_LT(glm::distance(child.Position(), Vec3(3, 0, 0)), 1e-5f);
  parent.SetLocalPosition(Up);
  // From (0, 1, 0) the parent still turns and doubles that forward unit into (2, 0, 0), so the
  // child ends at (2, 1, 0).
  EXPECT_LT(glm::distance(child.Position(), Vec3(2, 1, 0)), 1e-5f);
  EXPECT_THROW(parent.SetParent(&child), std::logic_error);
}

TEST(Event, RaisesOverASnapshot) {
  struct Counter : Object {
    void Add(int amount) { total += amount; }
    int total = 0;
  } first, second;
  Event<int> event;
  event.Subscribe(&first, [&] {
    event.Unsubscribe(&second, &Counter::Add);
    event.Subscribe(&first, &Counter::Add);
  });
  event.Subscribe(&second, &Counter::Add);

  event.Raise(1);
  event.Raise(10);
  // A raise works on the list as it stood when it began: second still gets the 1, and the Add that
  // joined meanwhile gets only the 10. The handler adds another Add during the later raise, again
  // too late to count.
  EXPECT_EQ(second.total, 1);
  EXPECT_EQ(first.total, 10);
}

}  // namespace
}  // namespace engine
