#pragma once

#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <type_traits>

#include "core/numbers/Conversions.h"
#include "core/numbers/ISecuredConverible.h"

/// A fresh masking key. It takes nothing from the game's random source.
std::uint64_t NextMaskingKey();

/// A number that is kept masked, so that a memory editor cannot search for it. It converts to and from its
/// plain type implicitly, and is compared as that type.
template <class Self, class PlainType, class KeyType>
class SecuredNumber : public ISecuredConverible {
public:
  using Plain = PlainType;
  using Key = KeyType;
  /// The masked number as bits: as a float it could be a signalling NaN, which does not survive a copy.
  using Bits = std::conditional_t<sizeof(Plain) == 4, std::uint32_t, std::uint64_t>;

  SecuredNumber() = default;
  SecuredNumber(Plain value)
      : key(static_cast<Key>(NextMaskingKey())),
        masked(std::bit_cast<Bits>(value) ^ static_cast<Bits>(key)) {}
  /// From the pair that a save file holds.
  SecuredNumber(Key key, Bits masked) : key(key), masked(masked) {}

  Plain Value() const { return std::bit_cast<Plain>(masked ^ static_cast<Bits>(key)); }
  operator Plain() const { return Value(); }
  Key StoredKey() const { return key; }
  Bits StoredMasked() const { return masked; }

  bool ToBoolean() const final { return Value() != 0; }
  int ToInt() const final { return RoundChecked<int>(Value()); }
  std::int64_t ToLong() const final { return RoundChecked<std::int64_t>(Value()); }
  float ToFloat() const final { return static_cast<float>(Value()); }
  double ToDouble() const final { return static_cast<double>(Value()); }
  std::size_t GetHashCode() const { return std::hash<Plain>()(Value()); }

  static Self Max(Self a, Self b) { return a > b ? a : b; }
  static Self Min(Self a, Self b) { return a > b ? b : a; }
  static Self Clamp(Self value, Self min, Self max) { return value < min ? min : value > max ? max : value; }

  Self& operator+=(Plain other) { return AsSelf() = AsSelf() + other; }
  Self& operator-=(Plain other) { return AsSelf() = AsSelf() - other; }
  Self& operator*=(Plain other) { return AsSelf() = AsSelf() * other; }
  Self& operator/=(Plain other) { return AsSelf() = AsSelf() / other; }

protected:
  ~SecuredNumber() = default;
  Self& AsSelf() { return static_cast<Self&>(*this); }

private:
  Key key = 0;
  Bits masked = 0;
};

template <class T>
concept Secured = std::derived_from<T, ISecuredConverible> && requires { typename T::Plain; };

/// Two numbers, at least one of them secured.
template <class A, class B>
concept SecuredOperands = (Secured<A> || Secured<B>)&&(Secured<A> || std::is_arithmetic_v<A>)&&(
    Secured<B> || std::is_arithmetic_v<B>);

namespace secured_detail {

template <class T, class Plain>
concept Masks = std::same_as<typename T::Plain, Plain>;

/// Works in the wider of the two plain types. The result is secured when an operand of that type was, so an
/// amount keeps its unit suffix through a formula. Integers wrap around.
template <class A, class B, class Operation>
auto Apply(const A& a, const B& b, Operation operation) {
  using Plain = decltype(+a + +b);
  using Result = std::conditional_t<Masks<A, Plain>, A, std::conditional_t<Masks<B, Plain>, B, Plain>>;
  const auto left = static_cast<Plain>(+a);
  const auto right = static_cast<Plain>(+b);
  if constexpr (std::floating_point<Plain>) {
    return Result(operation(left, right));
  } else if constexpr (std::same_as<Operation, std::divides<>>) {
    if (right == 0) throw std::domain_error("Attempted to divide by zero");
    // The lowest integer divided by -1 overflows.
    if (std::cmp_equal(right, -1)) return Apply(a, b, std::multiplies());
    return Result(left / right);
  } else {
    using Unsigned = std::make_unsigned_t<Plain>;
    return Result(static_cast<Plain>(operation(static_cast<Unsigned>(left), static_cast<Unsigned>(right))));
  }
}

}  // namespace secured_detail

template <class A, class B>
  requires SecuredOperands<A, B>
auto operator+(const A& a, const B& b) {
  return secured_detail::Apply(a, b, std::plus());
}

template <class A, class B>
  requires SecuredOperands<A, B>
auto operator-(const A& a, const B& b) {
  return secured_detail::Apply(a, b, std::minus());
}

template <class A, class B>
  requires SecuredOperands<A, B>
auto operator*(const A& a, const B& b) {
  return secured_detail::Apply(a, b, std::multiplies());
}

template <class A, class B>
  requires SecuredOperands<A, B>
auto operator/(const A& a, const B& b) {
  return secured_detail::Apply(a, b, std::divides());
}

template <Secured T>
T operator-(const T& number) {
  return number * -1;
}
