/*
 * Enters the analytics module's classes in the engine's type registry, so that one call covers
 * reporting, split tests, telemetry, the support popup, the debug tools and the simulated ads and
 * dialogs. The same registry is passed on to each class in turn, and no state is kept here.
 */
#include "analytics/Types.h"

#include "analytics/debug/AuthoringAids.h"
#include "analytics/debug/DebugCanvas.h"
#include "analytics/debug/DebugPanel.h"
#include "analytics/debug/Dropdowns.h"
#include "analytics/debug/FPS.h"
#include "analytics/debug/QualityControl.h"
#include "analytics/debug/QualitySettings.h"
#include "analytics/debug/ToolMenu.h"
#include "analytics/hub/Analytics.h"
#include "analytics/simulation/EditorMediation.h"
#include "analytics/simulation/MockAds.h"
#include "analytics/simulation/MockCanvas.h"
#include "analytics/simulation/MockDialogs.h"
#include "analytics/splittests/SplitTestViews.h"
#include "analytics/splittests/SplittestController.h"
#include "analytics/support/SupportPopup.h"
#include "analytics/telemetry/SegmentationHelper.h"
#include "analytics/telemetry/TessalyController.h"

// Each class brings its own static Register, and a class reaches the registry through this
// function only if it has a line here. The analytics back-ends and AppsflyerListener have none.
void RegisterAnalyticsTypes(engine::Registry& types) {
  Analytics::Register(types);
  SplittestController::Register(types);

  TessalyController::Register(types);
  SegmentationHelper::Register(types);

  SupportPopup::Register(types);

  // Debug tools
  SplitTestActiveVariantView::Register(types);
  ASplitTestView::Register(types);
  SplitTestListView::Register(types);
  SplittestControllerDataProvider::Register(types);
  DebugCanvas::Register(types);
  DebugPanel::Register(types);
  ToolMenu::Register(types);
  LanguageMenu::Register(types);
  FPS::Register(types);
  QualitySettings::Register(types);
  QualityControl::Register(types);
  QualitySettingProperty::Register(types);
  AbstractDropdown::Register(types);
  // A free function, unlike its neighbours, which takes the registry itself.
  RegisterAuthoringAids(types);

  // Simulations
  EditorMediationSettings::Register(types);
  MockCanvas::Register(types);
  MockAd::Register(types);
  EditorDialog::Register(types);
  EditorShare::Register(types);
}
