/*
 * Anchors are gathered once, from the direct children of the scroll view's content, and looked up
 * by name when a scroll is asked for. The scroll waits two frames, then turns the entry's distance
 * from the content's top into a scroll position and raises the anchor's callback.
 */
#include "core/layout/ScrollRectLocator.h"

#include "core/logging/Logger.h"
#include "core/scheduling/Extensions.h"
#include "engine/reflection/Registry.h"
#include "engine/widgets/Frame.h"
#include "engine/widgets/ScrollView.h"

namespace Pellum {

engine::Frame& ScrollRectAnchor::RT() const { return *Owner().Get<engine::Frame>(); }

void ScrollRectLocator::Register(engine::Registry& types) {
  types.Class<ScrollRectAnchor, engine::Component>("Pellum.ScrollRectAnchor")
      .Requires<engine::Frame>()
      .Field("Name", &ScrollRectAnchor::name)
      .Field("onLocated", &ScrollRectAnchor::onLocated);
  types.Class<ScrollRectLocator, engine::Component>("Pellum.ScrollRectLocator")
      .Method("Locate", &ScrollRectLocator::Locate);
}

// Entries added to the content later are not in this list, so Locate cannot find them by name.
void ScrollRectLocator::OnCreate() {
  for (const auto& entry : Owner().Get<engine::ScrollView>()->Content().Owner().Children()) {
    if (auto* anchor = entry->Get<ScrollRectAnchor>()) anchors.emplace_back(anchor);
  }
}

void ScrollRectLocator::Locate(const std::string& name) {
  for (ScrollRectAnchor* anchor : anchors) {
    if (anchor && anchor->name == name) return LocateAnchor(*anchor);
  }
  Logger::Error<ScrollRectLocator>(&Owner(), "Anchor {0} not found", name);
}

void ScrollRectLocator::LocateAnchor(ScrollRectAnchor& anchor) {
  Extensions::WaitForFrames(*this, 2, [this, anchor = engine::Handle(&anchor)] {
    // The anchor may be gone once the wait is over.
    if (!anchor) return;
    LocateImmediately(anchor->RT());
    anchor->onLocated.Raise();
  });
}

void ScrollRectLocator::LocateImmediately(engine::Frame& entry) {
  engine::ScrollView& list = *Owner().Get<engine::ScrollView>();
  engine::Frame& content = list.Content();
  const float travel = content.Height() - list.Viewport().Height();
  const float depth = content.LocalRect().max.y - entry.RectIn(content.Owner()).max.y;
  // Position 1 is the top. With content 1000 high in a viewport of 400, travel is 600: an entry
  // 150 down gives 0.75, one 800 down is clamped to 0.
  list.SetVerticalPosition(travel > 0 ? 1 - engine::Clamp01(depth / travel) : 1);
}

}  // namespace Pellum
