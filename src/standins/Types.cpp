#include "standins/Types.h"

#include "standins/ads/AdCard.h"
#include "standins/ads/AdSdk.h"
#include "standins/plugin/SystemAlert.h"

namespace standins {

void RegisterStandinTypes(engine::Registry& types) {
  SystemAlert::Register(types);
  AdSdk::Register(types);
  AdCard::Register(types);
}

}  // namespace standins
