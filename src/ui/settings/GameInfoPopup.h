#pragma once

#include <string>

#include "core/binding/IDataProvider.h"
#include "core/popups/Popup.h"

class SplitTestListView;

/// Facts about the build and the player's progress, and the choice of language.
class GameInfoPopup : public Popup, public DataProvider {
public:
  static void Register(engine::Registry& types);
  Filters BindingFilters() const override { return {"info"}; }

  static std::string Mode();
  static std::string CN();
  static std::string VersionString();

  void SendData() const {}
  void RsetGame() const {}
  /// Posts the save of the game's first versions to the makers' test server.
  void Upload();

  bool Uploading = false;

private:
  void OnBeginShow(const engine::Value& data, bool animated) override;
  void OnShown() override;

  engine::Handle<SplitTestListView> splitTestListView;
};
