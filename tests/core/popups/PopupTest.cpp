/*
 * Runs a PopupController in a small scene and checks both what the popups are told and which of
 * them stay open. Each Page writes its hooks into one shared string; Settle runs half a second so
 * that transitions can end, then returns the string and empties it, so that an expectation covers
 * only what happened since the last one. Stack reads the container from the bottom up. Game time
 * stands still after the set-up, so the transitions depend on real time.
 */
#include "core/popups/Popup.h"

#include "core/binding/IDataProvider.h"
#include "core/popups/PopupController.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Input.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Group.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "support/EngineTest.h"
#include "ui/widgets/SuperImage.h"

namespace {

std::string story;

/// Tells the story of its life, under a letter.
template <char Letter>
class Page : public Popup, public DataProvider {
public:
  static void Register(engine::Registry& types) {
    // The getter throws when no data has arrived yet, so a binding that reads the title before
    // OnBeginShow fails the test instead of showing an empty text.
    types.Class<Page, Popup>(std::string("Page") + Letter).Property("Title", [](Page& page) {
      return page.title.value();
    });
  }

private:
  void Tell(const std::string& what) { story += Letter + (":" + what + " "); }
  void OnInstantiate() override { Tell("made"); }
  void OnBeginShow(const engine::Value& data, bool) override { title = data.ToString(); }
  void OnShown() override { Tell("shown"); }
  void OnPaused() override { Tell("paused"); }
  void OnResumed() override { Tell("resumed"); }
  void OnResumedActive() override { Tell("still"); }
  void OnBeginDismiss(bool, float) override { Tell("leaving"); }
  void OnDismissed() override { Tell("gone"); }

  std::optional<std::string> title;
};

using A = Page<'A'>;
using B = Page<'B'>;
using C = Page<'C'>;
using Top = Page<'T'>;

class Popups : public EngineTest {
protected:
  Popups() {
    A::Register(types);
    B::Register(types);
    C::Register(types);
    Top::Register(types);
    // The entry /C in the controller's list refers to this asset, while A, B and T are children of
    // the layer. Only C is made from a template, hence the single "C:made " at the end of the
    // constructor.
    engine::Assets::AddText("C", "{PageC: ~, children: [{name: Title, Text: ~, DataBinder: Title}]}");
    root = &Spawn(R"(
Canvas: ~
EscapePropagator: {responders: [A, Layer]}
children:
  - name: Layer
    SuperImage: {enabled: false}
    Group: ~
    PopupController: {dismissPopupByBackey: true, popups: [A, B, /C, T]}
    children:
      - name: A
        active: false
        PageA: {dismissByBackey: true}
        ScrollView: {content: List}
        children: [{name: List, Frame: ~}]
      - {name: B, active: false, PageB: {dismissable: false}}
      - {name: T, active: false, PageT: {isTopFrame: true}}
)");
    layer = PopupController::Instance();
    // The controller's own event goes into the same story, so its place among the popups' hooks
    // can be checked as well.
    layer->events.onDismissed.Subscribe(layer, [] { story += "heard "; });
    engine::Time::SetScale(0);  // Popups must work while the game stands still.
    EXPECT_EQ(Settle(), "C:made ");
  }

  std::string Settle() {
    Run(0.5);
    return std::exchange(story, "");
  }

  /// From the bottom up, with the hidden ones in brackets.
  std::string Stack() const {
    std::string names;
    for (const Popup* popup : layer->Container().Popups()) {
      names += popup->Owner().IsActive() ? popup->Owner().Name() : "[" + popup->Owner().Name() + "]";
    }
    // Every look at the stack also checks the backdrop: its image is enabled exactly while a popup
    // is on the stack.
    EXPECT_EQ(layer->Container().Image()->IsEnabled(), !names.empty());
    return names;
  }

  Popup& Current() const { return *layer->Container().Current(); }
  float Alpha() const { return layer->Owner().Get<engine::Group>()->Alpha(); }

  void PressBack() {
    engine::Input::Push({.kind = platform::InputEvent::Kind::Key, .key = platform::Key::Back});
    Step();
  }

  engine::SceneObject* root = nullptr;
  PopupController* layer = nullptr;
};

TEST_F(Popups, APopupGrowsIsPausedUnderAnotherAndFadesTheBackdropWhenItLeavesLast) {
  layer->Show<A>();
  const engine::SceneObject& a = Current().Owner();
  // Right after Show the popup still has no size and its scroll view is off; both change only once
  // it has grown to full scale.
  EXPECT_EQ(a.LocalScale().x, 0);
  EXPECT_FALSE(a.Get<engine::ScrollView>()->IsEnabled());
  EXPECT_EQ(Settle(), "A:shown ");
  EXPECT_EQ(a.LocalScale().x, 1);
  EXPECT_TRUE(a.Get<engine::ScrollView>()->IsEnabled());

  layer->Show<B>();
  EXPECT_EQ(Settle(), "A:paused B:shown ");
  EXPECT_EQ(Stack(), "[A]B");
  Current().Dismiss();
  EXPECT_EQ(Settle(), "B:leaving B:gone heard A:resumed ");
  EXPECT_EQ(Stack(), "A");
  EXPECT_EQ(Alpha(), 1);

  layer->Container().Pop();
  EXPECT_EQ(Settle(), "A:leaving A:gone heard ");
  EXPECT_EQ(Stack(), "");
  EXPECT_EQ(Alpha(), 0);
}

TEST_F(Popups, OnlyADismissablePopupIsReplacedAndTheControllerDoesNotHearOfIt) {
  layer->Show<A>();
  Settle();
  // A may be dismissed, so B takes its place. "heard " is missing from the story because a
  // replacement does not raise the controller's event.
  layer->Show<B>(true, {}, true, true);
  EXPECT_EQ(Settle(), "A:leaving A:gone B:shown ");
  // B is marked as not dismissable, so the same request puts A on top of it. With the last
  // argument false B also stays visible, and the stack reads BA instead of [B]A.
  layer->Show<A>(true, {}, true, false);
  Settle();
  EXPECT_EQ(Stack(), "BA");
}

TEST_F(Popups, ATemplateIsMadeOnceAndClonedWhileItIsOnTheStackWithBindingsThatSeeTheData) {
  const auto title = [&] { return Current().Owner().GetInChildren<engine::Text>()->GetText(); };
  layer->Show<C>(true, "first");
  // The only instance of C is still open, so a clone is made for the second request. Each keeps
  // its own data, and "first" is back once the clone has gone.
  layer->Show<C>(true, "second");
  // Checked before any time passes: the bound text must be right from the start of the transition.
  EXPECT_EQ(title(), "second");
  Settle();
  EXPECT_EQ(Stack(), "[C(Prefab Instance)]C(Prefab Instance)(Instance)");

  const engine::Handle<Popup> clone = &Current();
  clone->Dismiss();
  Settle();
  EXPECT_FALSE(clone);
  EXPECT_EQ(title(), "first");
  EXPECT_EQ(Current().Owner().LocalScale().x, 1);
}

TEST_F(Popups, RefusedRequestsAreLoggedAndLeaveNothingBehind) {
  layer->Show<Top>();
  layer->Show<A>();
  // Nothing may be put over a top frame, not even the same popup. This request and the one for A
  // make the two refusals counted below.
  layer->Show<Top>();
  Current().SimpleShow();
  layer->Show<Popup>();
  EXPECT_EQ(Settle(), "T:shown ");
  EXPECT_EQ(Stack(), "T");
  // Only active popups are found here, so one means that no refused request left a page active or
  // a clone behind.
  EXPECT_EQ(root->GetAllInChildren<Popup>().size(), 1);
  EXPECT_EQ(Logged("Cannot push on top popup"), 2);
  EXPECT_EQ(Logged("Frame already shown"), 1);
  EXPECT_EQ(Logged("No popup of type Popup found on Layer (PopupController)"), 1);
}

TEST_F(Popups, OneThatIsLeavingIgnoresARepeatAndLeavesFromUnderANewcomer) {
  layer->Show<A>();
  Settle();
  Current().Dismiss();
  Run(0.1);
  // A is in the middle of leaving, so this call must not tell it a second time. B then arrives
  // before A has gone, and the end of A must not take B along.
  Current().Dismiss();
  layer->Show<B>();
  EXPECT_EQ(Settle(), "A:leaving A:gone heard B:shown ");
  EXPECT_EQ(Stack(), "B");
  // A was the last popup when it began to leave, which fades the backdrop; the arrival of B has to
  // bring it back to full.
  EXPECT_EQ(Alpha(), 1);
  root->Find("A")->Get<Popup>()->Dismiss();
  EXPECT_EQ(Settle(), "");
}

TEST_F(Popups, AResumeCancelsAPendingPause) {
  layer->Show<A>();
  Settle();
  layer->Show<B>();
  // B goes without a transition in the same frame in which it came, before A has been paused. A
  // therefore hears "still" rather than "paused" and "resumed".
  Current().Dismiss(false);
  EXPECT_EQ(Settle(), "B:leaving B:gone A:still heard ");
  EXPECT_EQ(Stack(), "A");
}

TEST_F(Popups, OneThatIsShownAgainAsItLeavesStaysVisible) {
  layer->Show<A>();
  layer->Show<B>(true, {}, true, true);
  layer->Show<A>();
  Settle();
  EXPECT_EQ(Stack(), "[B]A");

  // The handler shows A again in the very event that reports its dismissal. The rest of that
  // dismissal must not hide the popup that has just been opened.
  layer->events.onDismissed.Subscribe(root, [this] { layer->Show<A>(); });
  Current().Dismiss();
  Run(1);
  EXPECT_EQ(Stack(), "[B]A");
}

TEST_F(Popups, DismissingAllEmptiesTheStackAtOnceWithEachHookOnce) {
  layer->Show<A>();
  layer->Show<B>();
  Settle();
  // B is already leaving when all are dismissed, yet its hooks must not be repeated. The stack is
  // empty at once, before any time has passed.
  Current().Dismiss();
  layer->Container().DismissAllPopups();
  EXPECT_EQ(Stack(), "");
  EXPECT_EQ(Settle(), "B:leaving B:gone heard A:leaving A:gone heard ");
}

TEST_F(Popups, DismissingAllLeavesAloneThoseThatAreNotOpen) {
  layer->DismissAll(false);
  EXPECT_EQ(Settle(), "");

  layer->Show<B>();
  Settle();
  Current().Dismiss();
  Settle();
  // B is still known to the layer but has already left, so there is nobody to tell.
  layer->DismissAll(true);
  EXPECT_EQ(Settle(), "");
  EXPECT_EQ(Stack(), "");
}

TEST_F(Popups, TheBackKeyPassesAStrangerAndClosesOnlyAPopupThatAllowsIt) {
  EXPECT_FALSE(layer->HandleEscape());
  layer->Show<B>();
  layer->Show<A>();
  Settle();
  // A has no responder, so each press logs that and goes on to the layer. The first press closes
  // A; the second finds B, which does not allow the back key, and changes nothing.
  for (int presses = 0; presses < 2; ++presses) {
    PressBack();
    Settle();
    EXPECT_EQ(Stack(), "B");
  }
  EXPECT_EQ(Logged("A is not a IEscapeResponder"), 2);
}

}  // namespace
