#pragma once

#include <cstring>
#include <initializer_list>
#include <map>
#include <utility>

#include "engine/reflection/Enum.h"
#include "engine/reflection/Value.h"

namespace engine {
namespace detail {

template <class Target>
Target Unpack(const Member::Thunk& thunk) {
  Target target;
  std::memcpy(&target, thunk.target.data(), sizeof target);
  return target;
}

/// A Value made from one of these refers to what it points at, or to what it holds.
template <class T>
inline constexpr bool Refers = std::is_pointer_v<T> || IsA<T, Handle> || IsA<T, std::unique_ptr> ||
                               IsA<T, std::shared_ptr> || std::is_same_v<T, Value>;

/// Small things are copied out of their owner, the rest is referred to.
template <class T>
inline constexpr bool CopiedOut =
    std::is_nothrow_copy_constructible_v<T> || std::is_same_v<T, std::string> || IsA<T, std::unique_ptr> ||
    IsA<T, std::optional> || std::is_same_v<T, Value>;

/// Whether Expose hands out a copy, rather than what is stored or what that points at.
template <class T>
inline constexpr bool ExposesCopy = CopiedOut<T> && !Refers<T> && !std::is_base_of_v<Object, T>;

template <class T>
Value Expose(const T& stored) {
  if constexpr (CopiedOut<T>) {
    return stored;
  } else {
    return Value::Refer(stored);
  }
}

/// The type that reflection sees for a declared one.
template <class T>
struct Reflected {
  using Type = T;
};
template <class T>
  requires requires { typename T::ReflectAs; }
struct Reflected<T> {
  using Type = typename T::ReflectAs;
};
template <>
struct Reflected<std::string_view> {
  using Type = std::string;
};
template <>
struct Reflected<const char*> {
  using Type = std::string;
};
template <class T>
using Stored = typename Reflected<std::remove_cvref_t<T>>::Type;

/// Describes a function that is called on a `Self`, or on nothing when that is void.
template <class Self, class Function, class Result, class... Parameters>
struct Signature {
  static constexpr bool isStatic = std::is_void_v<Self>;
  /// A result by value is a copy, unless it points at something; one by reference is as Expose hands it out.
  static constexpr bool copies = [] {
    if constexpr (std::is_void_v<Result>) {
      return false;
    } else if constexpr (std::is_reference_v<Result>) {
      return ExposesCopy<std::remove_cvref_t<Result>>;
    } else {
      return !Refers<std::remove_cvref_t<Result>>;
    }
  }();

  static const Type* ResultType() {
    if constexpr (std::is_void_v<Result>) {
      return nullptr;
    } else if constexpr (IsA<std::remove_cvref_t<Result>, std::optional>) {
      return &TypeOf<typename std::remove_cvref_t<Result>::value_type>();
    } else {
      return &TypeOf<Stored<Result>>();
    }
  }

  static std::vector<const Type*> ParameterTypes() { return {&TypeOf<Stored<Parameters>>()...}; }

  static Value Call(const Member::Thunk& thunk, [[maybe_unused]] void* self,
                    [[maybe_unused]] void* const* arguments) {
    const auto invoke = [&]<std::size_t... I>(std::index_sequence<I...>) -> Result {
      const auto function = Unpack<Function>(thunk);
      if constexpr (isStatic) {
        return function(*static_cast<Stored<Parameters>*>(arguments[I])...);
      } else {
        return std::invoke(function, *static_cast<Self*>(self),
                           *static_cast<Stored<Parameters>*>(arguments[I])...);
      }
    };
    if constexpr (std::is_void_v<Result>) {
      return invoke(std::index_sequence_for<Parameters...>()), Value();
    } else if constexpr (std::is_reference_v<Result>) {
      return Expose(invoke(std::index_sequence_for<Parameters...>()));
    } else {
      return invoke(std::index_sequence_for<Parameters...>());
    }
  }
};

template <class Self, class R, class C, class... P>
Signature<Self, R (C::*)(P...), R, P...> SignatureOf(R (C::*)(P...));
template <class Self, class R, class C, class... P>
Signature<Self, R (C::*)(P...) const, R, P...> SignatureOf(R (C::*)(P...) const);
template <class Self, class R, class... P>
Signature<void, R (*)(P...), R, P...> SignatureOf(R (*)(P...));

/// A lambda stands for a method: its first parameter is the instance.
template <class Self, class R, class First, class... P>
Signature<Self, R (*)(First, P...), R, P...> LambdaSignatureOf(R (*)(First, P...));
template <class Self, class R>
Signature<void, R (*)(), R> LambdaSignatureOf(R (*)());

Member& AddMember(Type& owner, std::string_view name, Member::Kind kind, const Type* type, bool isStatic);

}  // namespace detail

/// Lists the members of a class that data files, cloning, bindings and replays can reach.
/// A function is a method, a static function, or a lambda without captures that takes the instance first.
template <class T>
class ClassBuilder {
public:
  explicit ClassBuilder(Type& type) : type(type) {}

  /// Data files set fields, and cloning copies them; nothing else is set or copied.
  template <class Declared, class Owner>
  ClassBuilder& Field(std::string_view name, Declared Owner::*field) {
    using Stored = detail::Stored<Declared>;
    using Pointer = Declared Owner::*;
    Member& member =
        detail::AddMember(type, name, Member::Kind::Field, &detail::CopyableTypeOf<Stored>(), false);
    std::memcpy(member.getter.target.data(), &field, sizeof field);
    member.copies = detail::ExposesCopy<Stored>;
    member.address = [](const Member::Thunk& thunk, void* self) -> void* {
      return static_cast<Stored*>(&(static_cast<T*>(self)->*detail::Unpack<Pointer>(thunk)));
    };
    member.getter.call = [](const Member::Thunk& thunk, void* self, void* const*) {
      return detail::Expose<Stored>(static_cast<T*>(self)->*detail::Unpack<Pointer>(thunk));
    };
    return *this;
  }

  /// A static variable, or a constant (which cannot be written).
  template <class Declared>
  ClassBuilder& StaticField(std::string_view name, Declared* variable) {
    using Stored = detail::Stored<Declared>;
    Member& member =
        detail::AddMember(type, name, Member::Kind::Field, &detail::CopyableTypeOf<Stored>(), true);
    std::memcpy(member.getter.target.data(), &variable, sizeof variable);
    member.copies = detail::ExposesCopy<Declared>;
    if constexpr (std::is_same_v<Declared, Stored>) {
      member.address = [](const Member::Thunk& thunk, void*) -> void* {
        return detail::Unpack<Declared*>(thunk);
      };
    }
    member.getter.call = [](const Member::Thunk& thunk, void*, void* const*) {
      return detail::Expose(*detail::Unpack<Declared*>(thunk));
    };
    return *this;
  }

  template <class Getter>
  ClassBuilder& Property(std::string_view name, Getter getter) {
    Add(name, Member::Kind::Property, getter);
    return *this;
  }

  template <class Getter, class Setter>
  ClassBuilder& Property(std::string_view name, Getter getter, Setter setter) {
    Member& member = Add(name, Member::Kind::Property, getter);
    member.parameters = Bind(member.setter, setter).ParameterTypes();
    return *this;
  }

  template <class Function>
  ClassBuilder& Method(std::string_view name, Function method) {
    Add(name, Member::Kind::Method, method);
    return *this;
  }

  /// Tags the member just listed, or the class itself before any is.
  ClassBuilder& With(std::any attribute) {
    (type.ownMembers.empty() ? type.attributes : type.ownMembers.back()->attributes)
        .push_back(std::move(attribute));
    return *this;
  }

  /// Components with a lower order are created, started and updated first. The default is 0.
  ClassBuilder& Order(int order) {
    type.order = order;
    return *this;
  }

  /// A component that is added beside this one, and beside its subclasses, when it is missing.
  template <class Companion>
  ClassBuilder& Requires() {
    type.requirements.push_back(&TypeOf<Companion>());
    return *this;
  }

  /// Reads the class from data in a shorthand of its own. Subclasses do not inherit it.
  ClassBuilder& ReadWith(void (*read)(T& into, const Node& node, Reader& reader)) {
    type.read = [read](void* into, const Node& node, Reader& reader) {
      read(*static_cast<T*>(into), node, reader);
    };
    return *this;
  }

  /// The class converts to and from plain numbers; it must be constructible from a `Number`.
  template <class Number>
  ClassBuilder& AsNumber(std::type_identity_t<Number (*)(const T&)> get) {
    detail::DescribeNumber<T, Number>(detail::CopyableTypeOf<T>(), get);
    return *this;
  }

private:
  template <class Function>
  static auto Bind(Member::Thunk& thunk, Function function) {
    if constexpr (std::is_class_v<Function>) {
      return Store<decltype(detail::LambdaSignatureOf<T>(+function))>(thunk, +function);
    } else {
      return Store<decltype(detail::SignatureOf<T>(function))>(thunk, function);
    }
  }

  template <class Signature, class Function>
  static Signature Store(Member::Thunk& thunk, Function function) {
    std::memcpy(thunk.target.data(), &function, sizeof function);
    thunk.call = &Signature::Call;
    return {};
  }

  template <class Function>
  Member& Add(std::string_view name, Member::Kind kind, Function function) {
    Member::Thunk thunk;
    const auto signature = Bind(thunk, function);
    Member& member = detail::AddMember(type, name, kind, signature.ResultType(), signature.isStatic);
    member.getter = thunk;
    member.copies = signature.copies;
    member.parameters = signature.ParameterTypes();
    return member;
  }

  Type& type;
};

/// Every type that is known by name, in the order of registration.
class Registry {
public:
  static Registry& Instance();

  /// `name` has dots for namespaces ("Pellum.CityDataProvider"). List the bases, interfaces included.
  template <class T, class... Bases>
  ClassBuilder<T> Class(std::string_view name) {
    Type& type = TypeOf<T>();
    if constexpr (std::is_base_of_v<Object, T> && requires { new T(); }) {
      type.create = []() -> void* { return new T(); };
      type.destroy = [](void* p) { delete static_cast<T*>(p); };
    }
    type.bases = {
        {&TypeOf<Bases>(), [](void* p) -> void* { return static_cast<Bases*>(static_cast<T*>(p)); }}...};
    Add(type, name);
    return ClassBuilder<T>(type);
  }

  /// An enum that counts up from 0.
  template <class E>
  void Enum(std::string_view name, std::initializer_list<const char*> names) {
    Type& type = TypeOf<E>();
    Add(type, name);
    for (const char* each : names) type.enumerators.push_back({each, std::ssize(type.enumerators)});
  }

  template <class E>
  void EnumValues(std::string_view name, std::initializer_list<std::pair<const char*, E>> values) {
    Type& type = TypeOf<E>();
    Add(type, name);
    for (auto [each, value] : values) type.enumerators.push_back({each, static_cast<std::int64_t>(value)});
  }

  /// By its full name, or by its short one when only one type has that.
  const Type* Find(std::string_view name) const;
  const std::vector<const Type*>& All() const { return all; }

private:
  Registry() = default;
  /// Registering a type again starts it afresh; two types of one name throw.
  void Add(Type& type, std::string_view name);

  std::vector<const Type*> all;
  std::map<std::string, const Type*, std::less<>> byName;
  std::multimap<std::string, const Type*, std::less<>> byShortName;
};

}  // namespace engine
