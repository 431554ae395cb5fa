#include "standins/Types.h"

#include "standins/plugin/SystemAlert.h"

namespace standins {

void RegisterStandinTypes(engine::Registry& types) { SystemAlert::Register(types); }

}  // namespace standins
