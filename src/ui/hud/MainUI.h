#pragma once

#include "core/wiring/Singleton.h"

class HeaderUI;
class RightPanel;
class UIParticle;

/// The root of the head-up display.
// Incomplete: only the pieces that the city reaches; it is registered in Types.cpp.
class MainUI : public Singleton<MainUI> {
public:
  engine::Handle<HeaderUI> headerUI;
  engine::Handle<RightPanel> right;
  engine::Handle<UIParticle> uiParticle;
};
