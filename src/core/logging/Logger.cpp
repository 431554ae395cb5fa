#include "core/logging/Logger.h"

#include <atomic>
#include <exception>

void Logger::Write(const Heading& heading, Text format,
                   std::initializer_list<engine::FormatArgument> args) noexcept {
  std::string message;
  try {
    message = engine::Format(format, engine::FormatArguments(args));
  } catch (const std::exception&) {
    message = format;  // An unfilled line still says more than none.
  }
  std::string line = engine::Format("[{0}] {1}", heading.tag, message);
  if (!heading.color.empty()) line = engine::Format("<color={0}>{1}</color>", heading.color, line);
  if (!heading.context.empty()) line += engine::Format(" (in {0})", heading.context);
  platform::log::Write(heading.level, line);
}

std::string Logger::ThreadTag() {
  // Threads are numbered as they first log. None of ours has a name.
  static std::atomic<int> count = 0;
  thread_local const int id = ++count;
  return engine::Format("Thread {0} ()", id);
}

std::string Logger::TagFromSignature(Text signature) {
  constexpr Text Marker = "T = ";
  signature.remove_prefix(signature.find(Marker) + Marker.size());
  std::string tag(signature.substr(0, signature.find_first_of(";]")));
  for (auto at = tag.find("::"); at != tag.npos; at = tag.find("::", at)) tag.replace(at, 2, ".");
  return tag;
}
