#pragma once

#include <string_view>
#include <type_traits>
#include <variant>

#include "standins/plugin/Plugin.h"

/// The bridge to one class of the plugin. A failure over there is thrown to the caller.
struct PluginClass {
  template <class Result = void, class... Arguments>
  Result Call(std::string_view method, const Arguments&... arguments) const {
    const auto result =
        standins::Plugin::Instance().Call(name, method, {standins::Plugin::Value(arguments)...});
    if constexpr (!std::is_void_v<Result>) return std::get<Result>(result);
  }

  std::string_view name;
};
