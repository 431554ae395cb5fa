#pragma once

#include <string>
#include <vector>

#include "engine/reflection/Value.h"
#include "engine/scene/Component.h"

/// Fills the dropdown beside it with its subclass's options.
class AbstractDropdown : public engine::Component {
public:
  /// Registers every kind.
  static void Register(engine::Registry& types);

  virtual std::vector<std::string> Options() const = 0;
  void SetUp() const;
};

/// Offers the names of an enum.
class EnumDropdown : public AbstractDropdown {
public:
  static std::vector<std::string> NamesOf(const engine::Type& type);

  std::vector<std::string> Options() const override { return NamesOf(*enumType); }
  void SetUp(const engine::Type& type);

private:
  const engine::Type* enumType = nullptr;
};

/// Shows an enum property of an object. Choosing another name changes nothing.
class EnumPropertyDropdown : public EnumDropdown {
public:
  /// Throws for a property of another kind.
  void SetUp(const engine::Value& target, const engine::Member& property);
};
