#pragma once

namespace engine {

class Registry;

/// Vectors are written [x, y, z], or as one number for every axis.
void RegisterMathTypes(Registry& types);

}  // namespace engine
