#pragma once

#include "engine/widgets/Layout.h"
#include "engine/widgets/Text.h"

/// Lays out the frame beside `host` afresh, that many frames from now.
void RebuildLayoutAfter(engine::Component& host, int frames);

/// Keeps a frame as wide as the words of a text.
class Dummify : public engine::Component {
public:
  static void Register(engine::Registry& types);

  void Justify();

private:
  void OnEnable() override { Justify(); }
  engine::Routine FollowText();

  engine::Handle<engine::Text> source;
  engine::Handle<engine::Frame> dest;
};

/// Lays its frame out again, a frame after it is enabled.
class ForceBuildLayout : public engine::Widget {
public:
  static void Register(engine::Registry& types);

private:
  void OnEnable() override { StartRoutine(RebuildSoon()); }
  engine::Routine RebuildSoon();
};

/// Lets a binding lay a frame out at once.
class LayoutForceRebuild : public engine::Component {
public:
  static void Register(engine::Registry& types);

  void Rebuild() { ttarget->Rebuild(); }

private:
  engine::Handle<engine::Frame> ttarget;
};

/// Lets a binding restart a row or a column.
class LayoutRefresh : public engine::Component {
public:
  static void Register(engine::Registry& types);

  void Refresh();

private:
  void OnDisable() override;
  engine::Routine Restart();

  engine::Handle<engine::LineLayout> group;
};
