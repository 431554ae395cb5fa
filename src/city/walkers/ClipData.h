#pragma once

#include <string>

/// One baked clip: a run of rows in the position texture.
struct ClipData {
  const std::string& Name() const { return name; }
  float Duration() const { return duration; }
  int FrameStart() const { return frameStart; }
  int FrameEnd() const { return frameEnd; }
  float Speed() const { return speed; }
  bool Loop() const { return loop; }
  bool IsDefault() const { return isDefault; }
  void SetDefault(bool value) { isDefault = value; }

  std::string name;
  float duration = 0;
  int frameStart = 0;
  int frameEnd = 0;  ///< Included.
  float speed = 1;
  bool loop = false;
  bool isDefault = false;
};
