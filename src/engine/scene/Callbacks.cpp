/*
 * Turns text such as `Hint.SetActive(false)` from a scene file into calls, and makes those calls
 * when an event is raised. ReadCall has the reader fill in target and member, then leaves a
 * written argument to a step handed to `Reader::Later`, which resolves objects and tests other
 * values. Invoke chooses the overload anew at each raise, by the number of arguments it has to
 * give.
 */
#include "engine/scene/Callbacks.h"

#include "engine/assets/Reader.h"
#include "engine/reflection/Registry.h"

namespace engine {
namespace {

std::size_t Arity(const Member& member) {
  return member.kind == Member::Kind::Method ? member.parameters.size() : 1;
}

/// Among overloads, the one that takes the most of the arguments on offer.
const Member& Choose(const CallList::Call& call, std::size_t offered) {
  const Type& type = call.target->GetType();
  const Member* best = type.FindMember(call.member);
  if (Arity(*best) == offered) return *best;
  for (const Member* member : type.Members()) {
    if (member->name != call.member || Arity(*member) > offered) continue;
    // An overload that needs too much gives way to one that fits: with one argument on offer and
    // overloads of two and of none, the one of none wins. If none fits, the first found stays, and
    // Invoke pads the arguments.
    if (Arity(*best) > offered || Arity(*member) > Arity(*best)) best = member;
  }
  return *best;
}

void ReadCall(CallList::Call& call, const Node& node, Reader& reader) {
  const std::string& text = node.Text();
  const std::size_t bracket = text.find('(');
  reader.ReadMemberReference(node, text.substr(0, bracket), call.target, call.member);
  if (bracket == std::string::npos) return;
  if (!text.ends_with(')')) node.Fail("\"" + text + "\" lacks its closing bracket");

  call.argument = text.substr(bracket + 1, text.size() - bracket - 2);
  // Empty brackets count as no argument, so `Dismiss()` still receives the event's own.
  if (call.argument.empty()) return;
  reader.Later([&call, node, reader] {
    const Member& member = Choose(call, 1);
    if (!member.CanWrite()) node.Fail(call.member + " does not take one argument");
    const Type& wanted = member.parameters.empty() ? *member.type : *member.parameters.front();
    const Type& target = wanted.kind == Type::Kind::Reference ? *wanted.element : wanted;
    if (target.fromObject && !target.IsNumber()) {
      call.objectArgument = reader.Resolve(node, call.argument, target).AsObject();
      return;
    }
    try {
      // The result is dropped: converting here makes unsuitable text fail while reading, with its
      // node, as Invoke passes on the text itself.
      Value(call.argument).ConvertTo(wanted);
    } catch (const std::invalid_argument& error) {
      node.Fail(error.what());
    }
  });
}

}  // namespace

void CallList::Register(Registry& types) {
  types.Class<Call>("engine.CallList.Call")
      .Field("target", &Call::target)
      .Field("member", &Call::member)
      .Field("argument", &Call::argument)
      .Field("objectArgument", &Call::objectArgument)
      .ReadWith(ReadCall);
  types.Class<CallList>("engine.CallList")
      .Field("calls", &CallList::calls)
      .ReadWith([](CallList& list, const Node& node, Reader& reader) { reader.Read(node, list.calls); });
}

void CallList::Invoke(std::span<const Value> arguments) const {
  for (const Call& call : calls) {
    if (!call.target) continue;
    std::vector<Value> given(arguments.begin(), arguments.end());
    if (!call.argument.empty())
      given = {call.objectArgument ? Value(call.objectArgument) : Value(call.argument)};

    const Member& member = Choose(call, given.size());
    // Padding also gives `back()` below a value when the event carries no arguments.
    if (given.size() < Arity(member)) given.resize(Arity(member));
    if (member.kind == Member::Kind::Method) {
      member.Call(call.target, std::span(given).last(Arity(member)));
    } else {
      member.Set(call.target, given.back());
    }
  }
}

}  // namespace engine
