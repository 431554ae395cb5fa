/*
 * Registers a throwing listener before a sound one: the second still gets the line, braces intact,
 * and hears nothing after its scope ends.
 */
#include "platform/Log.h"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace platform::log {

TEST(Log, AListenerThatThrowsDoesNotSilenceTheOthers) {
  std::string heard;
  Listener broken([](Level, std::string_view) { throw std::runtime_error("disk full"); });
  {
    Listener sound([&](Level, std::string_view line) { heard += line; });
    Info("{braces}");
  }
  Info("nobody");
  EXPECT_EQ(heard, "{braces}");
}

}  // namespace platform::log
