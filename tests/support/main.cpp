#include <cstdio>

#include <gmock/gmock.h>

// GoogleTest takes its own flags out of the line; whatever is left is a mistake, not something to ignore.
int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  if (argc > 1) {
    std::fprintf(stderr, "harrowby-tests: unknown flag %s; --help lists the flags\n", argv[1]);
    return 2;
  }
  return RUN_ALL_TESTS();
}
