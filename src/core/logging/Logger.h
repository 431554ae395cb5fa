#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/format/Format.h"
#include "platform/Log.h"

/// The game's log: every line starts with its "[tag]". The forms that take a type use its dotted name as the
/// tag. Any thread may log, and logging never throws. Pass text from outside as an argument, not as the
/// format.
class Logger {
public:
  using Text = std::string_view;

  /// The object that a line is about, given by pointer. Its name follows the line.
  struct Context {
    template <class T>
      requires std::is_class_v<T>
    Context(const T* object) {
      if constexpr (requires { object->Name(); }) {
        if (object) name = object->Name();
      }
    }
    Context() = default;

    std::string name;
  };

  // The unnamed `int` keeps `Log<T>(format, text)` from being taken for `Log(tag, format)`.
  template <int = 0>
  static void Log(Text tag, Text format, const auto&... args) {
    Write({Level::Info, tag}, format, {args...});
  }
  template <int = 0>
  static void Log(const Context& context, Text tag, Text format, const auto&... args) {
    Write({Level::Info, tag, context.name}, format, {args...});
  }
  template <class T>
  static void Log(Text format, const auto&... args) {
    Log(TagOf<T>(), format, args...);
  }
  template <class T>
  static void Log(const Context& context, Text format, const auto&... args) {
    Log(context, TagOf<T>(), format, args...);
  }

  template <int = 0>
  static void Error(Text tag, Text format, const auto&... args) {
    Write({Level::Error, tag}, format, {args...});
  }
  template <int = 0>
  static void Error(const Context& context, Text tag, Text format, const auto&... args) {
    Write({Level::Error, tag, context.name}, format, {args...});
  }
  template <class T>
  static void Error(Text format, const auto&... args) {
    Error(TagOf<T>(), format, args...);
  }
  template <class T>
  static void Error(const Context& context, Text format, const auto&... args) {
    Error(context, TagOf<T>(), format, args...);
  }

  /// A colour word or a hexadecimal colour.
  struct Color {
    Text name;
  };

  template <int = 0>
  static void ColorLog(Color color, Text tag, Text format, const auto&... args) {
    Write({.tag = tag, .color = color.name}, format, {args...});
  }
  template <int = 0>
  static void ColorLog(Text tag, Text format, const auto&... args) {
    ColorLog(Color{"green"}, tag, format, args...);
  }
  template <class T>
  static void ColorLog(Text format, const auto&... args) {
    ColorLog(TagOf<T>(), format, args...);
  }

  /// Tags the line with the calling thread.
  static void ThreadLog(Text format, const auto&... args) {
    Write({Level::Info, ThreadTag()}, format, {args...});
  }

  /// Lines that are switched off. The underscore is how the game marks them, beside `Log` and `Error`.
  template <class T = void>
  static void _Log(const auto&...) {}  // NOLINT(bugprone-reserved-identifier)
  template <class T = void>
  static void _Error(const auto&...) {}  // NOLINT(bugprone-reserved-identifier)

private:
  using Level = platform::log::Level;

  struct Heading {
    Level level = Level::Info;
    Text tag;
    Text context;
    Text color;
  };

  static void Write(const Heading& heading, Text format,
                    std::initializer_list<engine::FormatArgument> args) noexcept;
  static std::string ThreadTag();
  static std::string TagFromSignature(Text signature);

  template <class T>
  static std::string TagOf() {
    return TagFromSignature(__PRETTY_FUNCTION__);
  }
};

/// Marks timing points. Its output is switched off.
struct TimerLogger {
  static double Log(std::string_view, const auto&...) { return 0; }
};
