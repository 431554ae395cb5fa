/*
 * Fills the engine's type registry by calling each module's own registration in turn, the engine's
 * first.
 */
#include "app/Types.h"

#include "analytics/Types.h"
#include "city/Types.h"
#include "core/Types.h"
#include "economy/Types.h"
#include "engine/Types.h"
#include "engine/reflection/Registry.h"
#include "monetisation/Types.h"
#include "publisher_sdk/Types.h"
#include "standins/Types.h"
#include "tools/Types.h"
#include "ui/Types.h"

namespace app {

void RegisterTypes() {
  engine::Registry& types = engine::Registry::Instance();
  // One registered type is enough for the registry to count as filled. A type added by hand
  // beforehand would therefore keep all the others out.
  if (!types.All().empty()) return;
  engine::RegisterEngineTypes(types);
  standins::RegisterStandinTypes(types);
  RegisterCoreTypes(types);
  RegisterEconomyTypes(types);
  RegisterCityTypes(types);
  RegisterUiTypes(types);
  RegisterMonetisationTypes(types);
  RegisterPublisherSdkTypes(types);
  RegisterAnalyticsTypes(types);
  tools::RegisterToolTypes(types);
}

}  // namespace app
