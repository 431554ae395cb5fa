#pragma once

#include <optional>
#include <vector>

#include "core/popups/Popup.h"
#include "engine/scene/Event.h"

/// One page of a `TabPopup`.
class Tab : public engine::Component {
public:
  int Index() const { return index; }
  void SetIndex(int value) { index = value; }

  virtual void OnInstantiate() {}
  virtual void OnBeginShow() {}
  virtual void OnShown() {}
  virtual void OnResume() {}
  virtual void OnBeginDismiss() {}
  virtual void OnDismissed() {}

private:
  int index = 0;
};

/// The button of one page.
class TabButton : public engine::Component {
public:
  int Index() const { return index; }
  void SetIndex(int value) { index = value; }

  void OnClicked() { onClicked.Raise(index); }
  virtual void OnSelected() {}
  virtual void OnDeselected() {}

  engine::Event<int> onClicked;

private:
  int index = 0;
};

/// A popup of several pages. It opens on the page whose number is its data, else on the one last shown.
class TabPopup : public Popup {
public:
  static constexpr int NoTab = -1;
  /// The page on which the next tab popup opens, whatever its data.
  static inline std::optional<int> OverrideCurrentTab;

  /// Registers the page and its button too.
  static void Register(engine::Registry& types);

  int CurrentTab() const { return currentTab; }
  void OnChangeTab(int tabIndex);
  void OnInstantiate() override;

protected:
  void OnBeginShow(const engine::Value& data, bool animated) override;
  void OnResumed() override;
  void OnBeginDismiss(bool animated, float seconds) override;

private:
  std::vector<engine::Handle<TabButton>> tabButtons;
  std::vector<engine::Handle<Tab>> tabs;  ///< In the order of their buttons.
  int currentTab = 0;
};
