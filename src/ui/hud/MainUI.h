/*
 * Declares the one object through which other code reaches the display's parts; the king popup,
 * for example, goes through right to hide the king's button.
 */
#pragma once

#include "core/wiring/Singleton.h"

class Footer;
class HeaderUI;
class RightPanel;
class SummaryPanel;
class UIParticle;

/// The root of the head-up display.
class MainUI : public Singleton<MainUI> {
public:
  static void Register(engine::Registry& types);

  void OpenShop();
  void ShowStatistics();

  engine::Handle<HeaderUI> headerUI;
  engine::Handle<Footer> footer;
  engine::Handle<RightPanel> right;
  engine::Handle<UIParticle> uiParticle;
  engine::Handle<SummaryPanel> statistics;

private:
  void OnCreate() override;
};
