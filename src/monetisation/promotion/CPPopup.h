#pragma once

#include <string>
#include <vector>

#include "core/binding/IDataProvider.h"
#include "core/popups/Popup.h"
#include "monetisation/promotion/CPSettings.h"

namespace engine {
class Frame;
}

/// Shows one promoted game, which is the data of its bindings.
class CPGameView final : public engine::Component, public DataProvider {
public:
  static void Register(engine::Registry& types);

  const engine::Type* GetDataType() const override;
  engine::Value GetData() override { return game; }

  void Show(const CPSettings::Game& value);
  void OpenMenuLink() const { Open(game->MenuLink(), "menu"); }
  void OpenPopupLink() const { Open(game->PopupLink(), "popup"); }
  void SetAsPromoted() const { game->SetPromoted(true); }
  void OpenPopup() const {}

private:
  void Open(const std::string& link, const std::string& source) const;

  const CPSettings::Game* game = nullptr;
};

/// The list of the publisher's other games.
class CPPopup final : public Popup, public DataProvider {
public:
  static void Register(engine::Registry& types);

  using Popup::Show;
  /// One view for each game, made from the template as more are needed.
  void Show();
  bool HasGames() const { return !CPSettings::Instance().Games().empty(); }
  /// For a layout that does not follow its content by itself.
  void FitHeight();

private:
  void OnBeginShow(const engine::Value& data, bool animated) override;

  engine::Handle<CPGameView> tmpl;
  engine::Handle<engine::Frame> content;
  std::vector<engine::Handle<CPGameView>> views;
};
