/*
 * Checks digests against known answers and Base64 in both directions.
 */
#include "platform/Digest.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Digest, MatchesThePublishedVectors) {
  EXPECT_EQ(Hex(Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(Hex(Sha256("")), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

TEST(Digest, Base64KeepsEveryLengthAndRefusesOtherText) {
  // Lengths 0, 1, 2 and 4 cover both paddings, and the 0xff byte yields a slash.
  for (const auto& [bytes, text] :
       {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo\xff", "Zm9v/w=="}}) {
    EXPECT_EQ(Base64(bytes), text);
    EXPECT_EQ(FromBase64(text), bytes);
  }
  // Missing, lone and misplaced padding, a foreign character and blanks.
  for (const char* text : {"Zg", "====", "Z=g=", "Zm9?", "    "})
    EXPECT_EQ(FromBase64(text), std::nullopt) << text;
}

}  // namespace
}  // namespace platform
