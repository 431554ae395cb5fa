#include "analytics/Types.h"

#include "analytics/telemetry/SegmentationHelper.h"
#include "analytics/telemetry/TessalyController.h"

void RegisterAnalyticsTypes(engine::Registry& types) {
  TessalyController::Register(types);
  SegmentationHelper::Register(types);
}
