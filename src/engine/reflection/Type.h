#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

class Node;
class Object;
class Reader;
class Type;
class Value;

/// A registered field, property or method.
class Member {
public:
  enum class Kind { Field, Property, Method };

  /// A C++ function or member pointer, and the code that knows how to call it.
  struct Thunk {
    Value (*call)(const Thunk& thunk, void* self, void* const* arguments) = nullptr;
    std::array<std::uintptr_t, 2> target{};
  };

  /// Reads a field or property, or calls a method without arguments. `self` is ignored by statics.
  Value Get(const Value& self) const;
  /// Writes a field or property, or calls a method with one argument. Converts, or throws.
  void Set(const Value& self, const Value& value) const;
  Value Call(const Value& self, std::span<const Value> arguments) const;
  bool CanWrite() const;
  /// The type that Get yields: for a pointer or Handle, the type pointed at. None for void.
  const Type* ValueType() const;

  template <class Attribute>
  const Attribute* Find() const {
    for (const std::any& attribute : attributes) {
      if (const auto* found = std::any_cast<Attribute>(&attribute)) return found;
    }
    return nullptr;
  }

  std::string name;
  Kind kind = Kind::Field;
  bool isStatic = false;
  const Type* owner = nullptr;
  const Type* type = nullptr;           ///< As declared.
  std::vector<const Type*> parameters;  ///< Of a method, or of a property's setter.
  std::vector<std::any> attributes;
  /// Get yields a copy of what the member holds or returns, so that a change to it goes no further.
  bool copies = false;

  Thunk getter;  ///< A method's only thunk.
  Thunk setter;
  /// Fields only: where the field lies in an `owner`.
  void* (*address)(const Thunk& getter, void* self) = nullptr;

private:
  void* Self(const Value& self) const;
  Value Invoke(const Thunk& thunk, const Value& self, std::span<const Value> arguments) const;
};

/// What is known of a C++ type at run time. Every type has one (see TypeOf); registering gives it a
/// name, bases and members.
class Type {
public:
  enum class Kind { Bool, Integer, Real, String, Enum, Class, Reference, List, Map, Any };

  struct Base {
    const Type* type;
    void* (*cast)(void* derived);
  };
  struct Enumerator {
    std::string name;
    std::int64_t value;
  };

  explicit Type(const std::type_info& id);

  /// The name without its namespaces or outer classes.
  std::string_view ShortName() const;
  /// True of the type itself, too.
  bool DerivesFrom(const Type& base) const;
  /// Null when `base` is not one.
  void* Upcast(void* instance, const Type& base) const;
  /// Registered members, those of the bases first, each in the order of registration.
  std::vector<const Member*> Members() const;
  /// A field, else a property, else a method; a class's own hide those of its bases.
  const Member* FindMember(std::string_view memberName) const;
  const Member* FindMember(std::string_view memberName, Member::Kind memberKind) const;
  /// A new instance of this type, which derives from T and from Object. Throws when it is abstract.
  template <class T>
  std::unique_ptr<T> CreateObject() const {
    return std::unique_ptr<T>(static_cast<T*>(NewObject()));
  }
  Object* NewObject() const;
  bool IsNumber() const { return static_cast<bool>(toReal); }

  std::string name;  ///< As registered ("Pellum.Settings"), else the C++ name.
  const std::type_info& id;
  Kind kind = Kind::Class;
  bool registered = false;
  std::vector<Base> bases;
  std::vector<std::unique_ptr<Member>> ownMembers;
  std::vector<Enumerator> enumerators;
  std::vector<std::any> attributes;
  int order = 0;                          ///< Components with a lower one are called first.
  std::vector<const Type*> requirements;  ///< Components that must sit beside this one.

  // What can be done with an instance. Each is null where the type does not allow it.
  void* (*create)() = nullptr;
  void (*destroy)(void* instance) = nullptr;
  void (*assign)(void* to, const void* from) = nullptr;
  Object* (*toObject)(void* instance) = nullptr;
  void* (*fromObject)(Object* object) = nullptr;
  std::string (*toString)(const void* instance, std::string_view format) = nullptr;
  std::function<void(void* instance, const Node& node, Reader& reader)> read;

  // Numbers, bools, enums, and classes registered AsNumber.
  std::function<double(const void* instance)> toReal;
  std::function<std::int64_t(const void* instance)> toInteger;
  std::function<void(void* instance, double value)> fromReal;
  std::function<void(void* instance, std::int64_t value)> fromInteger;

  // References (pointers, Handles), lists (vectors) and maps (from strings).
  const Type* element = nullptr;
  Value (*follow)(const void* reference) = nullptr;
  void (*point)(void* reference, void* target) = nullptr;
  std::size_t (*size)(const void* list) = nullptr;
  void (*resize)(void* list, std::size_t size) = nullptr;
  void* (*at)(void* list, std::size_t index) = nullptr;
  std::vector<std::string> (*keys)(const void* map) = nullptr;
  void* (*entry)(void* map, const std::string& key) = nullptr;  ///< Made when absent.
};

/// The registered type with this C++ identity, or none.
const Type* FindType(const std::type_info& id);

}  // namespace engine
