#pragma once

#include <string>

#include "core/binding/IDataProvider.h"
#include "engine/scene/Component.h"

/// Offers a remaining time as text: a countdown, or whole days while there are any.
class TimeFormatter : public engine::Component, public DataProvider {
public:
  static void Register(engine::Registry& types);

  /// In seconds.
  double Remaining() const { return remaining; }
  void SetRemaining(double value);
  std::string Text() const;

  static std::string Days();
  static std::string Day();
  static std::string Hours();
  static std::string Hour();

  Filters BindingFilters() const override { return {"info"}; }

private:
  double remaining = 0;
};
