/*
 * Captures what Logger writes through a platform log listener and compares whole lines, so that
 * tag, level and filled placeholders are checked as one text. The fixture owns both the listener
 * and the list, so each test starts with no lines.
 */
#include "core/logging/Logger.h"

#include <vector>

#include <gmock/gmock.h>

namespace Pellum {
struct Lamp {
  std::string Name() const { return "Porch"; }
};
}  // namespace Pellum

class LoggerTest : public testing::Test {
protected:
  std::vector<std::string> lines;
  platform::log::Listener listener{[this](platform::log::Level level, std::string_view line) {
    lines.push_back((level == platform::log::Level::Error ? "error " : "") + std::string(line));
  }};
};

TEST_F(LoggerTest, TagsEveryLine) {
  const Pellum::Lamp lamp;
  Logger::Log("Analytics", "step {0}", 7);
  Logger::Error<Pellum::Lamp>("{0} is {1}", "bulb", "out");
  Logger::Log<Pellum::Lamp>(&lamp, "lit");
  Logger::ColorLog("Injection", "x");
  Logger::ThreadLog("OnNativeMessage({0})", "review");
  // The two calls with an underscore leave no line, which the exact list below proves.
  Logger::_Log<Pellum::Lamp>("silent");
  Logger::_Error("Tag", "silent");
  EXPECT_THAT(lines,
              testing::ElementsAre("[Analytics] step 7", "error [Pellum.Lamp] bulb is out",
                                   "[Pellum.Lamp] lit (in Porch)", "<color=green>[Injection] x</color>",
                                   "[Thread 1 ()] OnNativeMessage(review)"));
}

TEST_F(LoggerTest, BracesNeverThrow) {
  Logger::Log("{tag}", "answer {0}", "{\"a\":1}");
  // Neither a named placeholder nor an index beyond the arguments can be filled, so both stay in
  // the text as written.
  Logger::Log("Tag", "{oops} {3}");
  EXPECT_THAT(lines, testing::ElementsAre("[{tag}] answer {\"a\":1}", "[Tag] {oops} {3}"));
}
