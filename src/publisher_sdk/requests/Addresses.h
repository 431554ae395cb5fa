#pragma once

#include <string>
#include <vector>

namespace Tessaly::Sdk {

/// A service's base addresses, each ending with "/": the publisher's own host, then its fallback.
using Addresses = std::vector<std::string>;

/// Those of "telemetry.<service>" and "telemetry.<service>Fallback" that are set; none as the game ships.
Addresses AddressesOf(const std::string& service);

/// A target that begins with "/" replaces the base's path, any other is appended. It never changes the host.
std::string Resolve(const std::string& base, const std::string& target);

}  // namespace Tessaly::Sdk
