#include "analytics/Types.h"

#include "analytics/hub/Analytics.h"
#include "analytics/splittests/SplittestController.h"
#include "analytics/telemetry/SegmentationHelper.h"
#include "analytics/telemetry/TessalyController.h"

void RegisterAnalyticsTypes(engine::Registry& types) {
  Analytics::Register(types);
  SplittestController::Register(types);

  TessalyController::Register(types);
  SegmentationHelper::Register(types);
}
