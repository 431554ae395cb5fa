/*
 * Lists the registered members of a class by kind and type, and reads, writes or calls a member by
 * its name. The name listings go through List, to which ListInstance adds the test for non-static
 * members and Fitting supplies the test of types. GetValue, SetValue and Invoke share Named, which
 * turns a missing member into an exception.
 */
#include "core/wiring/ReflectionUtils.h"

#include <algorithm>
#include <stdexcept>

#include "platform/Log.h"

namespace ReflectionUtils {
namespace {

using engine::Member;

// The kind is tested first, so `wanted` sees only members of that kind and need not check it.
Names List(const engine::Type& type, Member::Kind kind, auto wanted) {
  Names names;
  for (const Member* member : type.Members()) {
    if (member->kind == kind && wanted(*member)) names.push_back(member->name);
  }
  return names;
}

Names ListInstance(const engine::Type& type, Member::Kind kind, auto wanted) {
  return List(type, kind, [&](const Member& member) { return !member.isStatic && wanted(member); });
}

auto Fitting(Fit fit) {
  // `fit` is captured by value because the returned test outlives this call's parameter.
  return [fit](const Member& member) {
    const engine::Type* type = member.ValueType();
    // A member without a value type is refused even when no type is asked for.
    if (!type || (fit.canWrite && !member.CanWrite())) return false;
    // With covariance, asking for a base also lists members declared as a derived class. Without
    // it, the member's declared type must be the asked type or a base of it, as for a member that
    // is to hold such a value.
    return !fit.type || (fit.covariance ? type->DerivesFrom(*fit.type) : fit.type->DerivesFrom(*type));
  };
}

const Member& Named(const engine::Value& self, std::string_view name) {
  // A value of none has no type to search, so it ends in the same exception as an unknown name.
  const Member* member = self.IsNone() ? nullptr : self.GetType()->FindMember(name);
  if (!member) throw std::invalid_argument("No member " + std::string(name));
  return *member;
}

}  // namespace

Names GetProperties(const engine::Type& type, Fit fit) {
  return List(type, Member::Kind::Property, Fitting(fit));
}

Names GetInstanceProperties(const engine::Type& type, Fit fit) {
  return ListInstance(type, Member::Kind::Property, Fitting(fit));
}

Names GetInstanceMembers(const engine::Type& type, Fit fit) {
  Names names = ListInstance(type, Member::Kind::Field, Fitting(fit));
  for (const std::string& name : GetInstanceProperties(type, fit)) names.push_back(name);
  return names;
}

Names GetInstanceMethods(const engine::Type& type, const engine::Type* returnType) {
  // Only the type is given; covariance stays true, so a method that returns a class derived from
  // `returnType` is listed too.
  return ListInstance(type, Member::Kind::Method, Fitting({returnType}));
}

Names GetInstanceMethodsWithParameter(const engine::Type& type, const engine::Type* parameterType) {
  return ListInstance(type, Member::Kind::Method, [&](const Member& method) {
    if (method.parameters.size() != 1) return false;
    const engine::Type& declared = *method.parameters.front();
    // A parameter passed by reference is judged by the type it refers to.
    const engine::Type& accepted =
        declared.kind == engine::Type::Kind::Reference ? *declared.element : declared;
    // The argument's type must derive from the declared one: a method that takes a base is listed
    // for a derived argument, not the other way round. With no `parameterType`, having exactly one
    // parameter is enough.
    return !parameterType || accepted.kind == engine::Type::Kind::Any || parameterType->DerivesFrom(accepted);
  });
}

Names GetNoParameterInstanceMethods(const engine::Type& type) {
  return ListInstance(type, Member::Kind::Method,
                      [](const Member& method) { return method.parameters.empty(); });
}

engine::Value GetValue(const engine::Value& self, std::string_view name) {
  return Named(self, name).Get(self);
}

void SetValue(const engine::Value& self, std::string_view name, const engine::Value& value) {
  Named(self, name).Set(self, value);
}

engine::Value Invoke(const engine::Value& self, std::string_view name,
                     std::span<const engine::Value> arguments) {
  return Named(self, name).Call(self, arguments);
}

std::string GetSignature(const Member& method) {
  std::string parameters;
  for (const engine::Type* parameter : method.parameters)
    parameters += (parameters.empty() ? "" : ", ") + parameter->name;
  // A method without a type is written as void: one named Jump with no parameters gives "void
  // Jump()".
  return (method.type ? method.type->name : "void") + " " + method.name + "(" + parameters + ")";
}

Names GetStaticStrings(const engine::Type& type) {
  Names values;
  std::string duplicates;
  for (const Member* member : type.Members()) {
    if (member->kind != Member::Kind::Field || !member->isStatic ||
        member->type->kind != engine::Type::Kind::String)
      continue;
    // The field is static, so it is read with an empty value in place of an instance.
    values.push_back(member->Get({}).ToString());
    // The count is exactly 2 only when the second copy arrives, so a value that occurs three times
    // is reported once. Repeats stay in the returned list.
    if (std::count(values.begin(), values.end(), values.back()) == 2) duplicates += " " + values.back();
  }
  if (!duplicates.empty()) platform::log::Error("Duplicate Keys" + duplicates);
  return values;
}

}  // namespace ReflectionUtils
