#pragma once

#include "engine/math/Math.h"

/// Takes every axis from the -1..1 of a camera's view to the 0..1 of a texture.
inline const engine::Mat4 ClipToTexture{
    {0.5f, 0, 0, 0}, {0, 0.5f, 0, 0}, {0, 0, 0.5f, 0}, {0.5f, 0.5f, 0.5f, 1}};
