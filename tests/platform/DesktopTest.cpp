/*
 * Offers a desktop several links and expects just the plain https one to be opened, unchanged; a
 * line break spoils even an https link.
 */
#include "platform/Desktop.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

TEST(Desktop, OnlyWebLinksReachTheBrowser) {
  VirtualDesktop desktop;
  for (const char* url :
       {"file:///etc/passwd", "--help", "market://details", "https://a\nb", "", "https://a/?b&c"}) {
    desktop.OpenLink(url);
  }
  EXPECT_THAT(desktop.openedLinks, testing::ElementsAre("https://a/?b&c"));
}

}  // namespace
}  // namespace platform
