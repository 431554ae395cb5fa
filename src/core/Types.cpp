#include "core/Types.h"

#include "core/numbers/NumberTypes.h"
#include "core/profile/Settings.h"
#include "core/storage/IDataPersistent.h"
#include "core/time/TimeController.h"
#include "engine/reflection/Registry.h"

void RegisterCoreTypes(engine::Registry& types) {
  RegisterNumberTypes(types);

  types.Class<AbstractPersistentData>("AbstractPersistentData");
  Pellum::Settings::Register(types);
  Pellum::TimeController::Register(types);
}
