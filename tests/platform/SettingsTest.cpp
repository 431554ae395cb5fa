/*
 * Loads settings from small JSON texts and checks dotted keys, defaults and errors.
 */
#include "platform/Settings.h"

#include <gmock/gmock.h>

#include "platform/FileSystem.h"
#include "platform/Folders.h"

namespace platform {
namespace {

Settings Load(std::string_view text) {
  const TemporaryFolder folder;
  DiskFileSystem().Write(folder.Path() / "config.json", text);
  // The folder goes when this returns, so the settings must not need the file later.
  return Settings::Load(folder.Path() / "config.json");
}

TEST(Settings, NestedValuesAreReadByDottedKey) {
  const Settings settings = Load(R"({"mail": {"host": "relay", "port": 587, "tls": true}})");
  EXPECT_EQ(settings.Text("mail.host"), "relay");
  EXPECT_EQ(settings.Number("mail.port"), 587);
  EXPECT_TRUE(settings.Flag("mail.tls"));
  // Text where a number is wanted counts as absent.
  EXPECT_EQ(settings.Number("mail.host", 25), 25);
  EXPECT_EQ(settings.Text("mail.user", "nobody"), "nobody");
}

TEST(Settings, APublicAddressIsOnlyForPlayersWhoLeftItUnset) {
  Settings settings = Load(R"({"switchedOff": ""})");
  EXPECT_EQ(settings.Address("time", "pool"), "");
  settings.AllowPublicDefaults();
  EXPECT_EQ(settings.Address("time", "pool"), "pool");
  // An address set to empty stays off even when public defaults are allowed.
  EXPECT_EQ(settings.Address("switchedOff", "pool"), "");
}

TEST(Settings, AMalformedFileIsNamedWithItsLineButNotQuoted) {
  using namespace testing;
  EXPECT_THAT([] { Load("{\n\"key\": \"secret\n}"); },
              ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("config.json:2"), Not(HasSubstr("secret")))));
  EXPECT_THROW(Load("[]"), std::runtime_error);
}

}  // namespace
}  // namespace platform
