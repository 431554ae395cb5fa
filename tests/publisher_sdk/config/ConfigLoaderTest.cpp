/*
 * Follows a configuration through its sources: a fresh download, the saved copy, and the default
 * handed to Start. Each test sets the publisher's answer or a failure, launches the SDK once or
 * more, and checks the load type, the saved file, the log or the reported event. Files outlive a
 * launch, so later launches in a test build on earlier ones.
 */
#include <algorithm>
#include <string>

#include "platform/Digest.h"
#include "platform/FileSystem.h"
#include "publisher_sdk/SdkTest.h"

namespace Tessaly::Sdk {
namespace {

class ConfigLoaderTest : public SdkTest {
protected:
  ConfigLoadType LoadType() { return sdk->AppKnowledge().ConfigLoadType; }
  OptionalText SavedCopy() const { return platform.files->Read(platform.dataFolder / "config_save.txt"); }
};

TEST_F(ConfigLoaderTest, ADownloadIsSavedThenReusedAndStandsInWhenTheServerIsDown) {
  const std::string downloaded = publisher.config;
  Launch();
  EXPECT_EQ(LoadType(), ConfigLoadType::Downloaded);
  EXPECT_EQ(SavedCopy(), downloaded);

  publisher.config = R"({"status":"reuse_current_config"})";
  Launch();
  // The tag is the MD5 of the copy saved by the first launch.
  EXPECT_THAT(Sent("/config?").back().headers,
              testing::Contains(testing::Pair("CacheTag", platform::Hex(platform::Md5(downloaded)))));
  EXPECT_EQ(LoadType(), ConfigLoadType::Reuse);
  // The reuse answer must not overwrite the saved configuration.
  EXPECT_EQ(SavedCopy(), downloaded);

  // The fragment names no host, so both the main and the spare address fail.
  Fail("/config?", {404});
  Launch();
  EXPECT_EQ(LoadType(), ConfigLoadType::Saved);
  EXPECT_EQ(sdk->Config(), downloaded);
}

TEST_F(ConfigLoaderTest, TheTimeFromTheSdksMakingToItsConfigIsLogged) {
  Construct();
  // Three seconds before Start and at most two after it put the logged time between 3 and 5;
  // counting from Start would give less than 3.
  Run(3);
  sdk->Start(true, true, std::nullopt);
  Run(2);
  ASSERT_TRUE(sdk->ConfigLoaded());
  const std::string prefix = "[TessalySDK] Config loaded elapsed time: ";
  const auto line =
      std::ranges::find_if(log, [&](const std::string& each) { return each.find(prefix) != each.npos; });
  ASSERT_NE(line, log.end());
  const double seconds = std::stod(line->substr(line->find(prefix) + prefix.size()));
  EXPECT_GT(seconds, 3);
  EXPECT_LT(seconds, 5);
}

TEST_F(ConfigLoaderTest, ReusingWhatWasNeverSavedFailsThreeTimesAtEachAddress) {
  publisher.config = "reuse_current_config";
  Construct();
  sdk->Start(false, true, std::nullopt);
  Run(2);
  EXPECT_EQ(Sent("main.test/node/node1/config?").size(), 3u);
  EXPECT_EQ(Sent("spare.test/node/node1/config?").size(), 3u);
  EXPECT_FALSE(sdk->ConfigLoaded());
  EXPECT_FALSE(SavedCopy());
  EXPECT_EQ(Logged("Config failed to load"), 1);
}

TEST_F(ConfigLoaderTest, TheDefaultIsReportedWithTheHashOfItsBlocks) {
  Fail("/config?");
  Construct();
  sdk->Start(true, true, R"({"calver":"1","blocks":[ 1, 2 ]})");
  Run(17);
  const JsonValue event = publisher.Accepted("config").at(0);
  // The version reported is built from the bundle's, not taken from the default's own "1".
  EXPECT_EQ(event["calver"].Text(), "default_" + sdk->AppKnowledge().BundleVersion());
  EXPECT_EQ(event["default_blocks_hash"].Text(), "F79408E5CA998CD53FAF44AF31E6EB45");
  EXPECT_EQ(event["config_type"].Text(), "default");
}

}  // namespace
}  // namespace Tessaly::Sdk
