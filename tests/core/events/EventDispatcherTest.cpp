/*
 * Pins down the order and timing in which the event bus calls its handlers, then checks a listener
 * described in data, a number that announces its changes and a queue that holds items. Ears append
 * their letter to the shared string heard, which so records who was called and in what order.
 * Raise returns that string and empties it for the next dispatch.
 */
#include "core/events/EventDispatcher.h"

#include <deque>
#include <memory>
#include <stdexcept>

#include "core/binding/Providers.h"
#include "core/events/EventListener.h"
#include "core/events/EventNumber.h"
#include "core/events/EventQueue.h"
#include "support/EngineTest.h"

namespace {

using enum Pellum::EventType;

std::string heard;

struct Ear : engine::Object {
  explicit Ear(char name) : name(name) {}
  void Hear() { heard += name; }
  char name;
};

class Bus : public EngineTest {
protected:
  std::string Raise(Pellum::EventType event) {
    bus.Dispatch(event);
    return std::exchange(heard, "");
  }

  EventDispatcher& bus = EventDispatcher::Instance();
};

TEST_F(Bus, HandlersRunByPriorityAndTheNewestOfEqualsFirstExceptAtTheEnd) {
  // Lower priorities run first. In the fourth case e, with 5, goes ahead of b and c because the 9
  // stands behind them; in the third no higher priority follows, so later fives join the end. When
  // equals open the list, as in the first case, the newest goes in front.
  const std::pair<std::vector<int>, std::string> cases[] = {{{0, 0, 0}, "cba"},
                                                            {{3, -1, 0}, "bca"},
                                                            {{0, 5, 5, 5}, "abcd"},
                                                            {{0, 5, 5, 9, 5}, "aebcd"},
                                                            {{1, 9, 4}, "acb"}};
  for (const auto& [priorities, order] : cases) {
    // A deque leaves its elements in place while it grows, which keeps the pointers given to the
    // bus valid.
    std::deque<Ear> ears;  // Those of the last case are gone, and must not count.
    for (const int priority : priorities) {
      bus.AddListener(GoldChanged, &ears.emplace_back('a' + ears.size()), &Ear::Hear, priority);
    }
    EXPECT_EQ(Raise(GoldChanged), order);
  }
}

TEST_F(Bus, AHandlerIsRefusedTwiceForOneEventButMayHearTwo) {
  Ear a('a');
  Ear b('b');
  bus.AddListener(GoldChanged, &a, &Ear::Hear);
  bus.AddListener(GoldChanged, &b, &Ear::Hear, 1);
  // Refusal must leave a at its first priority, 0: moved to 5 it would run after b and give "ba".
  bus.AddListener(GoldChanged, &a, &Ear::Hear, 5);
  bus.AddListener(CellChanged, &a, &Ear::Hear);
  EXPECT_EQ(Logged("PriorityEventDispatcher::AddListener : (GoldChanged, "), 1);
  EXPECT_EQ(Raise(GoldChanged), "ab");
  EXPECT_EQ(Raise(CellChanged), "a");
}

TEST_F(Bus, ChangesDuringADispatchCountFromTheNextButTheDeadAreSkipped) {
  Ear a('a');
  Ear b('b');
  auto c = std::make_unique<Ear>('c');
  bus.AddListener(GoldChanged, &a, &Ear::Hear, 1);
  bus.AddListener(GoldChanged, c.get(), &Ear::Hear, 1);
  // Added without a priority, this runs before the two at 1. The bus still calls a, already
  // removed, leaves b for the next round and passes over c, which no longer exists.
  bus.AddListener(GoldChanged, &a, [&] {
    bus.RemoveListener(GoldChanged, &a, &Ear::Hear);
    bus.AddListener(GoldChanged, &b, &Ear::Hear);
    c.reset();
  });
  EXPECT_EQ(Raise(GoldChanged), "a");
  EXPECT_EQ(Raise(GoldChanged), "b");
}

TEST_F(Bus, AnExceptionEndsTheDispatchAndReachesTheRaiser) {
  Ear a('a');
  bus.AddListener(Prestige, &a, &Ear::Hear, 1);
  bus.AddListener(Prestige, &a, [] { throw std::runtime_error("no"); });
  EXPECT_THROW(bus.Dispatch(Prestige), std::runtime_error);
  EXPECT_EQ(heard, "");
}

TEST_F(Bus, AListenerInDataPassesOnTheArgumentWhileEnabledAndKeepsQuietAboutBadNames) {
  engine::SceneObject& object = Spawn(R"(
PrimitiveDataProvider: ~
EventListener:
  PurchaseStart, PurchaseFinish: aString
  PurchaseFinish: aBool(true)
  goldchanged: anInt(1)
)");
  auto& values = *object.Get<PrimitiveDataProvider>();
  bus.Dispatch(PurchaseStart, "gems");
  // Event names are matched by case, so the goldchanged entry stays unbound and anInt keeps 0.
  bus.Dispatch(GoldChanged);
  EXPECT_EQ(std::tie(values.aString, values.aBool, values.anInt), std::tuple("gems", false, 0));
  bus.Dispatch(PurchaseFinish, "skins");
  EXPECT_EQ(std::tie(values.aString, values.aBool), std::tuple("skins", true));

  object.SetActive(false);
  bus.Dispatch(PurchaseStart, "unheard");
  EXPECT_EQ(values.aString, "skins");
  EXPECT_EQ(Logged("already added") + Logged("goldchanged"), 0);
  EXPECT_EQ(object.Get<EventListener>()->LooseEnds(), std::vector<std::string>{"no event goldchanged"});
}

TEST_F(Bus, AnEventNumberAnnouncesEvenAnUnchangedValue) {
  Ear a('a');
  EventNumber<bool> number(true);
  number.OnChanged.Subscribe(&a, &Ear::Hear);
  number.SetValue(true);
  EXPECT_EQ(heard, "a");
}

TEST_F(Bus, AnEventQueueKeepsItemsUntilAHandlerComesAndNeverDeliversOneTwice) {
  EventQueue<char> queue;
  for (const char item : {'a', 'b', 'c'}) queue.Queue(item);
  queue.SetHandler([&](char item) {
    heard += item;
    // Dropping the handler in the middle of delivery must hold c back; the next handler gets it at
    // once, before d.
    if (item == 'b') queue.SetHandler({});
  });
  EXPECT_EQ(heard, "ab");
  queue.SetHandler([](char item) { heard += item; });
  queue.Queue('d');
  EXPECT_EQ(heard, "abcd");
}

}  // namespace
