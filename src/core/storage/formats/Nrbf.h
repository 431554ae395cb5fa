#pragma once

#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The vocabulary of MS-NRBF, as far as saves use it.
namespace nrbf {

static_assert(std::endian::native == std::endian::little,
              "Numbers are copied to and from the file as they are");

enum class Record : std::uint8_t {
  StreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
};

enum class BinaryType : std::uint8_t {
  Primitive,
  String,
  Object,
  SystemClass,
  Class,
  ObjectArray,
  StringArray,
  PrimitiveArray,
};

enum class Primitive : std::uint8_t {
  None = 0,
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
  Null = 17,
  String = 18,
};

struct PrimitiveName {
  Primitive primitive;
  std::string_view type;
};
/// The kinds that the game's own values are saved as.
constexpr PrimitiveName PrimitiveNames[] = {{Primitive::Boolean, "System.Boolean"},
                                            {Primitive::Int32, "System.Int32"},
                                            {Primitive::Int64, "System.Int64"},
                                            {Primitive::Single, "System.Single"},
                                            {Primitive::Double, "System.Double"}};
/// The other kinds that a value may have, which the game reads as `SaveNode::OtherPrimitive` and writes back
/// so. A span and a point of time are counted in ticks, the point with the two bits of its kind above them.
constexpr PrimitiveName OtherPrimitiveNames[] = {
    {Primitive::Byte, "System.Byte"},         {Primitive::SByte, "System.SByte"},
    {Primitive::Int16, "System.Int16"},       {Primitive::UInt16, "System.UInt16"},
    {Primitive::UInt32, "System.UInt32"},     {Primitive::UInt64, "System.UInt64"},
    {Primitive::Char, "System.Char"},         {Primitive::Decimal, "System.Decimal"},
    {Primitive::TimeSpan, "System.TimeSpan"}, {Primitive::DateTime, "System.DateTime"}};

/// Of one of the other kinds, by its name; `None` for any other name.
Primitive OtherPrimitiveNamed(std::string_view type);
/// The bytes in the file of a value of another kind, from its text in a `SaveNode::OtherPrimitive`; none when
/// the text is no value of that kind.
std::optional<std::string> OtherPrimitiveBytes(Primitive primitive, std::string_view text);

/// The shape of a `BinaryArray` with one dimension that starts at 0.
constexpr std::uint8_t SingleArray = 0;

/// The assembly that the game's own types are said to live in.
constexpr std::string_view GameLibrary = "Harrowby";

constexpr std::string_view DictionaryType = "System.Collections.Generic.Dictionary`2";
constexpr std::string_view PairType = "System.Collections.Generic.KeyValuePair`2";
constexpr std::string_view StringType = "System.String";
constexpr std::string_view ObjectType = "System.Object";
constexpr std::string_view ListType = "System.Collections.Generic.List`1";
constexpr std::string_view ComparerType = "System.Collections.Generic.GenericEqualityComparer`1";
constexpr std::string_view EnumMember = "value__";

}  // namespace nrbf
