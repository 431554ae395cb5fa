#pragma once

#include "core/input/IEscapeResponder.h"
#include "engine/scene/Component.h"

class GamePopupController;
class SummaryPanel;

/// Gives the back key to an open popup, else to the statistics, else to the question whether to quit.
class UI : public engine::Component, public IEscapeResponder {
public:
  static void Register(engine::Registry& types);

  bool HandleEscape() override;

private:
  engine::Handle<SummaryPanel> summary;
  engine::Handle<GamePopupController> popups;
};
