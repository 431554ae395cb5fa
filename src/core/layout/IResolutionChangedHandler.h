#pragma once

/// Something that must lay itself out again when the screen's size changes.
class IResolutionChangedHandler {
public:
  virtual ~IResolutionChangedHandler() = default;
  virtual void ApplyNewResolution() = 0;
};
