/*
 * Registers the component and exposes its fixed rotation as a field.
 */
#include "city/props/BillBoard.h"

#include "engine/reflection/Registry.h"

void BillBoard::Register(engine::Registry& types) {
  types.Class<BillBoard, engine::Component>("BillBoard").Field("rotation", &BillBoard::rotation);
}
