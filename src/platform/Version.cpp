/*
 * Gives out the version text that the build defines as `HARROWBY_VERSION`.
 */
#include "platform/Version.h"

namespace platform {

std::string_view Version() { return HARROWBY_VERSION; }

}  // namespace platform
