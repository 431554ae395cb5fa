#pragma once

#include <string_view>

/// Whether it reads `name.parts@domain.tld`, with two to four letters at the end, or `name@1.2.3.4`.
bool IsEmailAddress(std::string_view address);
