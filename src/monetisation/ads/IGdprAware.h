#pragma once

namespace Pellum {

/// A service that wants to know whether the player consents to being tracked.
class IGdprAware {
public:
  virtual ~IGdprAware() = default;

  virtual void GrantGdpr() {}
  virtual void RevokeGdpr() {}
};

}  // namespace Pellum
