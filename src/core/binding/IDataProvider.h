#pragma once

#include <string_view>
#include <vector>

#include "engine/reflection/Value.h"
#include "engine/scene/Event.h"

/// Offers one object for `DataBinder`s to read, and says when it has changed.
class IDataProvider {
public:
  /// The name at index i stands for bit i of the flags.
  using Filters = std::vector<std::string_view>;
  static constexpr int AllFlags = 0xffff;

  virtual ~IDataProvider() = default;

  /// Known before there is any data, and even of a template.
  virtual const engine::Type* GetDataType() const = 0;
  /// None for a provider of static members.
  virtual engine::Value GetData() = 0;
  virtual Filters BindingFilters() const = 0;

  /// The flags of these filters; a name that is not one adds nothing.
  int GetFilters(const Filters& names) const;

  engine::Event<IDataProvider&, int, const engine::Value&> OnDataChangedEvent;
};

/// Makes a component the provider of its own registered members.
///
///     class Purse : public engine::Component, public DataProvider {
///       Filters BindingFilters() const override { return {"gold", "cells"}; }
///       void OnGoldChanged() { RaiseChanged("gold"); }
///     };
class DataProvider : public IDataProvider {
public:
  const engine::Type* GetDataType() const override;
  engine::Value GetData() override;
  Filters BindingFilters() const override { return {"default"}; }

  /// Refreshes every binding.
  void RaiseChanged() { RaiseFlags(AllFlags); }
  /// Refreshes the bindings of these filters.
  void RaiseChanged(std::string_view filter, const auto&... more) {
    RaiseFlags(GetFilters({filter, more...}));
  }
  void RaiseFlags(int flags) { OnDataChangedEvent.Raise(*this, flags, GetData()); }
};
