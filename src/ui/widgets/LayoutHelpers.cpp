/*
 * Puts layout work off to a later frame, or opens it to bindings. The deferred parts are routines
 * run by a component, so the public entry points that start one first check that the object is
 * active and otherwise drop the request.
 */
#include "ui/widgets/LayoutHelpers.h"

#include <algorithm>

#include "engine/reflection/Registry.h"

namespace {

engine::Routine RebuildAfter(engine::Handle<engine::Frame> frame, int frames) {
  // A count of 2 rebuilds after two frames; zero or less rebuilds without waiting.
  for (; frames > 0; --frames) co_await engine::NextFrame();
  frame->Rebuild();
}

}  // namespace

void RebuildLayoutAfter(engine::Component& host, int frames) {
  if (host.Owner().IsActive()) host.StartRoutine(RebuildAfter(host.Owner().Get<engine::Frame>(), frames));
}

void Dummify::Register(engine::Registry& types) {
  types.Class<Dummify, engine::Component>("Dummify")
      .Field("source", &Dummify::source)
      .Field("dest", &Dummify::dest)
      .Method("Justify", &Dummify::Justify);
}

void Dummify::Justify() {
  if (Owner().IsActive()) StartRoutine(FollowText());
}

engine::Routine Dummify::FollowText() {
  // The width is set on two frames running, so the second pass picks up whatever the layout
  // changed after the first. Words 300 wide in a text frame of 200 give 200; words 120 wide give
  // 120.
  for (int frame = 0; frame < 2; ++frame) {
    co_await engine::NextFrame();
    dest->SetWidth(std::min(source->PreferredWidth(), source->GetFrame().Width()));
  }
}

void ForceBuildLayout::Register(engine::Registry& types) {
  types.Class<ForceBuildLayout, engine::Widget>("ForceBuildLayout");
}

engine::Routine ForceBuildLayout::RebuildSoon() {
  co_await engine::NextFrame();
  GetFrame().Rebuild();
}

void LayoutForceRebuild::Register(engine::Registry& types) {
  types.Class<LayoutForceRebuild, engine::Component>("LayoutForceRebuild")
      .Field("ttarget", &LayoutForceRebuild::ttarget)
      .Method("Rebuild", &LayoutForceRebuild::Rebuild);
}

void LayoutRefresh::Register(engine::Registry& types) {
  types.Class<LayoutRefresh, engine::Component>("LayoutRefresh")
      .Field("group", &LayoutRefresh::group)
      .Method("Refresh", &LayoutRefresh::Refresh);
}

void LayoutRefresh::Refresh() {
  if (Owner().IsActive()) StartRoutine(Restart());
}

engine::Routine LayoutRefresh::Restart() {
  // The group stays off for one whole frame. If the object is hidden during that frame, OnDisable
  // does the switching on instead.
  group->SetEnabled(false);
  co_await engine::NextFrame();
  group->SetEnabled(true);
}

void LayoutRefresh::OnDisable() {
  // Being hidden ends the routine, which must not leave the layout off for good.
  if (group) group->SetEnabled(true);
}
