/*
 * Puts a single debug layer over the game and exposes its commands to the reflection registry by
 * name. Create instantiates the template, and OnCreate then decides whether the new copy becomes
 * the instance or goes away. The commands pass their work on to the quality panel, the ad
 * debugger, the bootstrap or the split test.
 */
#include "analytics/debug/DebugCanvas.h"

#include "analytics/debug/QualityControl.h"
#include "analytics/splittests/SplittestController.h"
#include "core/launch/Bootstrap.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/format/Format.h"
#include "engine/reflection/Registry.h"
#include "monetisation/ads/Mediation.h"
#include "platform/Log.h"
#include "ui/popups/GamePopupController.h"

void DebugCanvas::Register(engine::Registry& types) {
  types.Class<DebugCanvas, engine::Component>("DebugCanvas")
      .Field("debugPanel", &DebugCanvas::debugPanel)
      .Method("Show", &DebugCanvas::Show)
      .Method("Hide", &DebugCanvas::Hide)
      .Method("ToggleQuality", &DebugCanvas::ToggleQuality)
      .Method("ToggleDebugPanel", &DebugCanvas::ToggleDebugPanel)
      .Method("TestInterSplit", &TestInterSplit)
      .Method("ShowAdTest",
              [] {
                if (GamePopupController::Instance()) Mediation::ShowDebugger();
              })
      .Method("ShowAdsConsole", [] {
        if (const Bootstrap* bootstrap = Bootstrap::Instance()) bootstrap->ShowAdsConsole();
      });
}

void DebugCanvas::Create() {
  engine::Instantiate(engine::Assets::Load<engine::Template>("screens/debug/DebugCanvas").Root());
}

void DebugCanvas::OnCreate() {
  // A second canvas destroys its own object and leaves the first as the instance, so only the
  // first is kept across scenes.
  if (instance) return Owner().Destroy();
  instance = this;
  Owner().KeepAcrossScenes();
}

void DebugCanvas::ToggleQuality() const {
  // The search has to reach inactive objects too, because this toggle hides the very panel that it
  // must find again to show.
  engine::SceneObject& panel = Owner().GetInChildren<QualityControl>(engine::Search::All)->Owner();
  panel.SetActive(!panel.ActiveSelf());
}

void DebugCanvas::TestInterSplit() {
  const auto* test = SplittestController::Instance().InterstitialIntervalTest();
  if (!test) return;
  std::string lines;
  for (const auto& [variant, hits] : test->TestRollAll(10000)) {
    // The line break goes before every line but the first, so the text has none at its end. A
    // variant with 2500 hits came up in a quarter of the rolls.
    lines += engine::Format("{0}{1} = {2}", lines.empty() ? "" : "\n", variant, hits);
  }
  platform::log::Info(lines);
}
