#pragma once

#include "core/binding/IDataProvider.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// The currency bar, where flying rewards land.
class HeaderUI : public engine::Component, public DataProvider {
public:
  static void Register(engine::Registry& types);

  // The diamond counter has two layouts; the second makes room for the tickets.
  engine::Text& DiamondText() const;
  engine::Image& DiamondIcon() const;

  /// Swells a widget for a moment.
  static void Punch(engine::SceneObject& widget);
  void PunchGold();
  void PunchDiamond();
  void PunchTicket();
  void PunchCandies();

  void OpenSettings();
  bool NotifyMoreGames() const;

  engine::Handle<engine::Text> goldText;
  engine::Handle<engine::Text> diamondText;
  engine::Handle<engine::Text> diamondText2;
  engine::Handle<engine::Image> diamondIcon;
  engine::Handle<engine::Image> diamondIcon2;
  engine::Handle<engine::Text> ticketText;
  engine::Handle<engine::Image> ticketIcon;
  engine::Handle<engine::Text> candiesText;
  engine::Handle<engine::Image> candiesIcon;

private:
  void OnEnable() override;
  void OnDisable() override;
  void OnNotifyChanged() { RaiseChanged(); }
};
