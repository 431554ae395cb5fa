#include "publisher_sdk/requests/Addresses.h"

#include "platform/Platform.h"
#include "platform/Settings.h"

namespace Tessaly::Sdk {

Addresses AddressesOf(const std::string& service) {
  Addresses addresses;
  for (const char* suffix : {"", "Fallback"}) {
    const std::string address = platform::Current().settings->Address("telemetry." + service + suffix);
    if (!address.empty()) addresses.push_back(address.ends_with('/') ? address : address + '/');
  }
  return addresses;
}

std::string Resolve(const std::string& base, const std::string& target) {
  if (!target.starts_with('/')) return base + target;
  const auto schemeEnd = base.find("://");
  return base.substr(0, base.find('/', schemeEnd == base.npos ? 0 : schemeEnd + 3)) + target;
}

}  // namespace Tessaly::Sdk
