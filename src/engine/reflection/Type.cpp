#include "engine/reflection/Type.h"

#include <cstdlib>
#include <stdexcept>

#include <cxxabi.h>

#include "engine/reflection/Value.h"

namespace engine {

Type::Type(const std::type_info& id) : id(id) {
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(id.name(), nullptr, nullptr, nullptr), &std::free);
  name = id == typeid(std::string) ? "string" : readable ? readable.get() : id.name();
}

std::string_view Type::ShortName() const {
  return std::string_view(name).substr(name.find_last_of(".:+") + 1);
}

bool Type::DerivesFrom(const Type& base) const {
  if (this == &base) return true;
  for (const Base& each : bases) {
    if (each.type->DerivesFrom(base)) return true;
  }
  return false;
}

void* Type::Upcast(void* instance, const Type& base) const {
  if (this == &base) return instance;
  for (const Base& each : bases) {
    if (void* found = each.type->Upcast(each.cast(instance), base)) return found;
  }
  return nullptr;
}

std::vector<const Member*> Type::Members() const {
  std::vector<const Member*> members;
  for (const Base& base : bases) {
    for (const Member* member : base.type->Members()) members.push_back(member);
  }
  for (const auto& member : ownMembers) members.push_back(member.get());
  return members;
}

const Member* Type::FindMember(std::string_view memberName) const {
  for (const auto memberKind : {Member::Kind::Field, Member::Kind::Property, Member::Kind::Method}) {
    if (const Member* member = FindMember(memberName, memberKind)) return member;
  }
  return nullptr;
}

const Member* Type::FindMember(std::string_view memberName, Member::Kind memberKind) const {
  for (const auto& member : ownMembers) {
    if (member->kind == memberKind && member->name == memberName) return member.get();
  }
  for (const Base& base : bases) {
    if (const Member* member = base.type->FindMember(memberName, memberKind)) return member;
  }
  return nullptr;
}

Object* Type::NewObject() const {
  if (!create || !toObject) throw std::invalid_argument("Cannot create a " + name);
  return toObject(create());
}

Value Member::Get(const Value& self) const {
  Value result = Invoke(getter, self, {});
  // What lies inside a temporary must keep the temporary.
  if (!result.box) result.box = self.box;
  return result;
}

void Member::Set(const Value& self, const Value& value) const {
  if (!CanWrite()) throw std::invalid_argument(owner->name + "." + name + " cannot be written");
  if (kind == Kind::Field) {
    value.Store(*type, address(getter, Self(self)));
  } else {
    Invoke(kind == Kind::Method ? getter : setter, self, {&value, 1});
  }
}

Value Member::Call(const Value& self, std::span<const Value> arguments) const {
  return arguments.empty() ? Get(self) : Invoke(getter, self, arguments);
}

bool Member::CanWrite() const { return kind == Kind::Field ? address != nullptr : parameters.size() == 1; }

const Type* Member::ValueType() const {
  return type && type->kind == Type::Kind::Reference ? type->element : type;
}

void* Member::Self(const Value& self) const {
  if (isStatic) return nullptr;
  void* instance = self.Cast(*owner);
  if (!instance) throw std::invalid_argument(owner->name + "." + name + " needs an instance");
  return instance;
}

Value Member::Invoke(const Thunk& thunk, const Value& self, std::span<const Value> arguments) const {
  const std::size_t wanted = kind == Kind::Method || &thunk == &setter ? parameters.size() : 0;
  if (arguments.size() != wanted) {
    throw std::invalid_argument(owner->name + "." + name + " takes " + std::to_string(wanted) +
                                " argument(s)");
  }
  std::vector<Value> converted;
  std::vector<void*> addresses;
  for (std::size_t index = 0; index < wanted; ++index) {
    converted.push_back(arguments[index].ConvertTo(*parameters[index]));
    addresses.push_back(converted.back().Cast(*parameters[index]));
  }
  return thunk.call(thunk, Self(self), addresses.data());
}

}  // namespace engine
