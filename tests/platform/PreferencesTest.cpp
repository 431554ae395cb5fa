/*
 * Saves preferences to a simulated disk and reads them back with a second object, as a new launch
 * would. The tests cover exact round trips, damaged and unreadable files, and saves that fail
 * midway.
 */
#include "platform/Preferences.h"

#include <limits>

#include <gtest/gtest.h>

#include "support/FaultyFileSystem.h"

namespace platform {
namespace {

struct PreferencesTest : testing::Test {
  Preferences Launch() { return {disk, "/data/preferences"}; }

  support::FaultyFileSystem disk;
};

TEST_F(PreferencesTest, SavedValuesComeBackExactlyAndUnsavedOnesDoNot) {
  // Four bytes, with a zero and others that are not valid UTF-8, so they cannot stand in JSON as
  // they are.
  const std::string scrambled("\xff\0\x80\n", 4);
  Preferences before = Launch();
  before.SetInt("lowest", std::numeric_limits<int>::min());
  before.SetFloat("tenth", 0.1f);
  before.SetFloat("never", std::numeric_limits<float>::infinity());
  before.SetString("名字", "灯泡");
  before.SetString("scrambled", scrambled);
  before.SetInt("deleted", 1);
  // Saved once with the key present, so that Delete must also take it out of the file.
  before.Save();
  before.Delete("deleted");
  before.Save();
  before.SetInt("unsaved", 1);

  const Preferences after = Launch();
  EXPECT_EQ(after.GetInt("lowest"), std::numeric_limits<int>::min());
  EXPECT_EQ(after.GetFloat("tenth"), 0.1f);
  EXPECT_EQ(after.GetFloat("never"), std::numeric_limits<float>::infinity());
  EXPECT_EQ(after.GetString("名字"), "灯泡");
  EXPECT_EQ(after.GetString("scrambled"), scrambled);
  // A float asked for as an int gives the default.
  EXPECT_EQ(after.GetInt("tenth", 7), 7);
  EXPECT_FALSE(after.Has("deleted"));
  EXPECT_FALSE(after.Has("unsaved"));
}

TEST_F(PreferencesTest, ADamagedFileIsKeptAside) {
  // Where a valid value precedes the damage, it must not be used: a file is taken whole or not at
  // all. 99999999999 is valid JSON but too big for an int.
  for (const char* damaged : {"", R"({"a": 1, "b)", "[1]", R"({"a": 1, "b": 99999999999})",
                              R"({"a": 1, "b": {"float": "1x"}})", R"({"a": 1, "b": {"bytes": "?"}})"}) {
    disk = {};
    disk.Plant("/data/preferences", damaged);
    Preferences preferences = Launch();
    EXPECT_FALSE(preferences.Has("a")) << damaged;
    preferences.SetInt("c", 1);
    EXPECT_TRUE(preferences.Save());
    EXPECT_EQ(disk.Read("/data/preferences-damaged"), damaged);
  }
}

TEST_F(PreferencesTest, AFileThatCannotBeReadIsNotMistakenForAnEmptyOne) {
  disk.Plant("/data/preferences", "{}");
  // Fails the first operation. Taking this for an empty file would let the next Save overwrite
  // good data.
  disk.FailAfter(0);
  EXPECT_THROW(Launch(), FileError);
}

TEST_F(PreferencesTest, ASaveThatFailsAtAnyMomentSaysSoLosesNothingAndIsTriedAgain) {
  for (int moment = 0;; ++moment) {
    disk = {};
    disk.Plant("/data/preferences", R"({"spins": 1})");
    Preferences preferences = Launch();
    preferences.SetInt("spins", 2);
    disk.FailAfter(moment);
    const bool saved = preferences.Save();
    // Save returns true exactly when no fault struck; the first such moment ends the loop.
    ASSERT_NE(saved, disk.Struck());
    if (saved) break;

    disk.Reboot();
    EXPECT_EQ(Launch().GetInt("spins"), 1) << "at operation " << moment;
    // Nothing was set since the failure, so the value must still count as unsaved.
    EXPECT_TRUE(preferences.Save());
    disk.Reboot();
    EXPECT_EQ(Launch().GetInt("spins"), 2) << "at operation " << moment;
  }
}

}  // namespace
}  // namespace platform
