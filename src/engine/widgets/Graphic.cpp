/*
 * Registers what drawn widgets share, their colour and whether they stop the pointer; alpha is a
 * property only, being part of the colour.
 */
#include "engine/widgets/Graphic.h"

#include "engine/reflection/Registry.h"

namespace engine {

void Graphic::Register(Registry& types) {
  types.Class<Graphic, Widget>("engine.Graphic")
      .Field("color", &Graphic::color)
      .Field("blocksPointer", &Graphic::blocksPointer)
      .Property("Color", &Graphic::GetColor, &Graphic::SetColor)
      .Property("Alpha", &Graphic::Alpha, &Graphic::SetAlpha);
}

}  // namespace engine
