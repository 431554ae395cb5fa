#pragma once

/// Something that may answer the back key.
class IEscapeResponder {
public:
  virtual ~IEscapeResponder() = default;

  /// True when the key was used, and nobody else should get it.
  virtual bool HandleEscape() = 0;
};
