/*
 * Turns the commands of a replay script into actions on a running session. One table maps each
 * name to its usage, argument limits and handler; `Check` tests a command against it, and
 * `Perform` looks up the same row and runs the handler. Handlers index their arguments without
 * testing the count, so `Check` has to come first. A command fails by throwing, with a message
 * that says what was found instead.
 */
#include "replay/Commands.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

#include "engine/scene/SceneObject.h"
#include "engine/widgets/Survey.h"
#include "platform/Platform.h"
#include "replay/Hand.h"
#include "replay/Inspector.h"
#include "replay/Monkey.h"
#include "replay/Session.h"
#include "replay/autoplay/Player.h"

namespace replay {
namespace {

using engine::Vec2;

/// Scripts give pixels as a picture has them, from the top left.
Vec2 Pixel(const Command& command, std::size_t index) {
  // Positions elsewhere count from the bottom left, so on a screen 1920 high a script's y of 100
  // becomes 1820. It reads two arguments, `index` and the one after.
  return {command.Number(index), platform::Current().screen.height - command.Number(index + 1)};
}

// Turns a failed search into an error that gives the reason and lists what could be tapped
// instead.
Vec2 Reach(const std::string& target) {
  if (const auto point = Locate(target)) return *point;
  throw std::runtime_error(
      fmt::format("{}; tappable:\n  {}", WhyNotTappable(target), fmt::join(Targets(), "\n  ")));
}

/// A text as one line.
std::string Unwrapped(std::string text) {
  // A label broken over two lines can then match a phrase, which a script writes on one.
  std::ranges::replace(text, '\n', ' ');
  return text;
}

void Await(const Command& command, Session& session) {
  const std::string& target = command.arguments[0];
  const double patience = command.arguments.size() > 1 ? command.Seconds(1) : 30;
  // A press on a popup that is still growing would slide off its button.
  std::optional<engine::Vec2> last;
  session.WaitUntil(
      [&] {
        const auto now = Locate(target);
        // Swaps this look's position for the last one's. The first look has nothing to compare
        // with and cannot succeed, and a target that vanishes starts the comparison afresh. A move
        // from 100 to 110 keeps waiting; one from 110 to 112 is under 4 pixels and ends it.
        const auto before = std::exchange(last, now);
        return now && before && glm::distance(*now, *before) < 4;
      },
      patience);
  // Called for its exception alone: a target that cannot be tapped after the wait fails the
  // command with the reason.
  Reach(target);
}

void Tap(const Command& command, Session& session) {
  // Two arguments are a pixel, one is a target's path.
  Hand(session).Tap(command.arguments.size() == 2 ? Pixel(command, 0) : Reach(command.arguments[0]));
}

void Get(const Command& command, Session&) {
  const std::string& path = command.arguments[0];
  fmt::print("{} = {}\n", path, inspector::Describe(inspector::Get(path)));
}

void Call(const Command& command, Session&) {
  const std::string& path = command.arguments[0];
  // The first argument is the path itself; only the words after it go to the method.
  const engine::Value result = inspector::Call(path, std::span(command.arguments).subspan(1));
  if (!result.IsNone()) fmt::print("{} = {}\n", path, inspector::Describe(result));
}

void Expect(const Command& command, Session&) {
  const engine::Value value = inspector::Get(command.arguments[0]);
  // The value is the rest of the line from the third argument on, so it may hold spaces.
  if (!inspector::Compare(value, command.arguments[1], command.Phrase(2))) {
    throw std::runtime_error("saw " + inspector::Describe(value));
  }
}

void ExpectAmong(const std::vector<std::string>& lines, const std::string& wanted, std::string_view seen) {
  if (std::ranges::any_of(lines, [&](const std::string& line) { return line.find(wanted) != line.npos; }))
    return;
  // The span's `last` needs a count no larger than the span: of 200 lines the last 60 are shown,
  // of 12 all 12.
  const auto latest = std::span(lines).last(std::min<std::size_t>(lines.size(), 60));
  throw std::runtime_error(fmt::format("{}:\n  {}", seen, fmt::join(latest, "\n  ")));
}

void ExpectText(const Command& command, Session&) {
  std::vector<std::string> texts;
  for (const auto& words : engine::survey::ReadableTexts()) texts.push_back(Unwrapped(words.text));
  ExpectAmong(texts, command.Phrase(), "the screen says");
}

void ExpectNoLog(const Command& command, Session& session) {
  const std::string unwanted = command.Phrase();
  // Looks at the log as it stands now; a line written by a later command is not caught.
  for (const std::string& line : session.Log()) {
    if (line.find(unwanted) != line.npos) throw std::runtime_error("the log has " + line);
  }
}

void ListTexts(const Command&, Session&) {
  for (const auto& [object, text] : engine::survey::ReadableTexts()) {
    fmt::print("{}: {}\n", object->Path(), Unwrapped(text));
  }
}

void ListTargets(const Command&, Session&) {
  for (const std::string& path : Targets()) fmt::print("{}\n", path);
}

// Both limits are inclusive. The handler is a plain function pointer, so a lambda in the table
// cannot capture anything.
struct Verb {
  std::string_view name;
  std::string_view usage;
  std::size_t fewest;
  std::size_t most;
  void (*perform)(const Command&, Session&);
};

// Wraps round to the largest size, so no count of arguments exceeds it.
constexpr std::size_t Any = -1;

// A row's lower limit has to cover every argument its handler reads: drag reads two pixels,
// arguments 0 to 3, and so asks for 4.
constexpr Verb Verbs[] = {
    {"wait", "SECONDS", 1, 1, [](auto& command, auto& session) { session.Wait(command.Seconds(0)); }},
    {"await", "TARGET [SECONDS]", 1, 2, Await},
    {"tap", "TARGET | X Y", 1, 2, Tap},
    {"hold", "TARGET SECONDS", 2, 2,
     [](auto& command, auto& session) {
       Hand(session).Tap(Reach(command.arguments[0]), command.Seconds(1));
     }},
    {"drag", "X Y X Y", 4, 4,
     [](auto& command, auto& session) { Hand(session).Drag(Pixel(command, 0), Pixel(command, 2)); }},
    {"back", "", 0, 0, [](auto&, auto& session) { Hand(session).Press(platform::Key::Back); }},
    {"type", "TEXT", 1, Any, [](auto& command, auto& session) { Hand(session).Type(command.Phrase()); }},
    {"away", "SECONDS", 1, 1, [](auto& command, auto& session) { session.Away(command.Seconds(0)); }},
    {"clock", "SECONDS", 1, 1,
     [](auto& command, auto& session) { session.ShiftWallClock(command.Number(0)); }},
    {"restart", "", 0, 0, nullptr},
    {"kill", "", 0, 0, nullptr},
    {"get", "PATH", 1, 1, Get},
    {"set", "PATH VALUE", 2, Any,
     [](auto& command, auto&) { inspector::Set(command.arguments[0], command.Phrase(1)); }},
    {"call", "PATH [ARG...]", 1, Any, Call},
    {"expect", "PATH OP VALUE", 3, Any, Expect},
    {"expect-text", "TEXT", 1, Any, ExpectText},
    {"expect-log", "TEXT", 1, Any,
     [](auto& command, auto& session) { ExpectAmong(session.Log(), command.Phrase(), "the log ends"); }},
    {"expect-no-log", "TEXT", 1, Any, ExpectNoLog},
    {"texts", "", 0, 0, ListTexts},
    {"targets", "", 0, 0, ListTargets},
    {"autoplay", "SECONDS", 1, 1,
     [](auto& command, auto& session) { Player(session).Play(command.Seconds(0)); }},
    {"monkey", "COUNT", 1, 1,
     [](auto& command, auto& session) { Monkey(session).Play(static_cast<int>(command.Number(0))); }},
    {"shot", "FILE.png", 1, 1,
     [](auto& command, auto& session) { session.Photograph(command.arguments[0]); }},
};

// The reference is into the constant table and stays valid.
const Verb& VerbOf(const Command& command) {
  const auto* verb = std::ranges::find(Verbs, command.name, &Verb::name);
  if (verb == std::end(Verbs)) throw std::runtime_error("there is no such command");
  return *verb;
}

}  // namespace

// Needs no session, so a whole script can be checked before any of it runs.
void Check(const Command& command) {
  const Verb& verb = VerbOf(command);
  if (command.arguments.size() < verb.fewest || command.arguments.size() > verb.most) {
    throw std::runtime_error(fmt::format("usage: {} {}", verb.name, verb.usage));
  }
}

void Perform(const Command& command, Session& session) {
  // The pointer is null for restart and kill, so the caller must pick those out beforehand.
  VerbOf(command).perform(command, session);
  // An error raised during the command's frames fails that command, even if its handler returned
  // normally.
  session.CheckForUncaught();
}

}  // namespace replay
