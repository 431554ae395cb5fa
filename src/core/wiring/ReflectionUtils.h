#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/reflection/Value.h"

/// Questions about the registered members of a class, answered in the order of registration.
namespace ReflectionUtils {

using Names = std::vector<std::string>;

template <class Attribute>
std::vector<std::pair<const engine::Member*, const Attribute*>> GetInstanceAttributedProperties(
    const engine::Type& type) {
  std::vector<std::pair<const engine::Member*, const Attribute*>> pairs;
  for (const engine::Member* member : type.Members()) {
    if (member->kind != engine::Member::Kind::Property || member->isStatic) continue;
    if (const auto* attribute = member->Find<Attribute>()) pairs.emplace_back(member, attribute);
  }
  return pairs;
}

/// Which members to list.
struct Fit {
  const engine::Type* type = nullptr;  ///< None for any.
  bool covariance = true;              ///< The member's type derives from `type`; else the other way round.
  bool canWrite = false;
};

Names GetProperties(const engine::Type& type, Fit fit);
Names GetInstanceProperties(const engine::Type& type, Fit fit);
/// Fields, then properties.
Names GetInstanceMembers(const engine::Type& type, Fit fit);
/// Those that return a `returnType`; with none, those that return anything.
Names GetInstanceMethods(const engine::Type& type, const engine::Type* returnType);
Names GetInstanceMethodsWithParameter(const engine::Type& type, const engine::Type* parameterType);
Names GetNoParameterInstanceMethods(const engine::Type& type);

/// Reads a field or property. These three throw when there is no such member.
engine::Value GetValue(const engine::Value& self, std::string_view name);
void SetValue(const engine::Value& self, std::string_view name, const engine::Value& value);
engine::Value Invoke(const engine::Value& self, std::string_view name,
                     std::span<const engine::Value> arguments);
std::string GetSignature(const engine::Member& method);
/// The values of the static string fields. Repeats are logged as an error.
Names GetStaticStrings(const engine::Type& type);

}  // namespace ReflectionUtils
