#pragma once

#include <string>
#include <utility>

#include "core/binding/DataBinder.h"
#include "core/binding/IDataProvider.h"
#include "engine/scene/Component.h"

/// Fills a pattern with up to three values that arrive one by one, and writes the result into a member.
class Formatter : public engine::Component, public DataProvider {
public:
  static void Register(engine::Registry& types);

  std::string Text() const;
  const std::string& Template() const { return pattern; }
  void SetTemplate(std::string value) { Change(pattern, std::move(value)); }
  const std::string& Param1() const { return p1; }
  void SetParam1(std::string value) { Change(p1, std::move(value)); }
  const std::string& Param2() const { return p2; }
  void SetParam2(std::string value) { Change(p2, std::move(value)); }
  const std::string& Param3() const { return p3; }
  void SetParam3(std::string value) { Change(p3, std::move(value)); }

  /// Writes the text without raising a change, so that a binder may call it.
  void Format();

private:
  void Change(std::string& part, std::string value);

  std::string pattern = "{0}";
  DataBinder::Member target;
  std::string p1;
  std::string p2;
  std::string p3;
};
