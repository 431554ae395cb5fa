#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "core/input/IEscapeResponder.h"
#include "core/popups/PopupContainer.h"
#include "engine/scene/Callbacks.h"
#include "engine/scene/Component.h"

/// One layer of popups, shown by type. It serves those in `popups` and in the registered fields and
/// properties of its subclass, whether they are objects of the scene or templates.
class AbstractPopupController : public engine::Component,
                                public PopupContainer::IListener,
                                public IEscapeResponder {
public:
  using PopupEvent = engine::Callbacks<PopupContainer&, Popup&>;

  struct Events {
    PopupEvent onBeginShow;
    PopupEvent onShown;
    PopupEvent onPaused;
    PopupEvent onResumed;
    PopupEvent onResumedActive;
    PopupEvent onBeginDismiss;
    PopupEvent onDismissed;
  };

  static void Register(engine::Registry& types);

  template <class Screen>
  void Show(bool animated = true, const engine::Value& data = {}, bool dismissCurrent = false,
            bool pauseCurrent = true) {
    Show(engine::TypeOf<Screen>(), animated, data, dismissCurrent, pauseCurrent);
  }
  void Show(const engine::Type& type, bool animated = true, const engine::Value& data = {},
            bool dismissCurrent = false, bool pauseCurrent = true);
  void Show(Popup& popup, bool animated = true, const engine::Value& data = {}, bool dismissCurrent = false,
            bool pauseCurrent = true);
  /// Dismisses every popup of the `popups` list.
  void DismissAll(bool animated);

  PopupContainer& Container() const { return *Owner().Get<PopupContainer>(); }
  bool HandleEscape() override;

  void OnBeginShow(PopupContainer& container, Popup& popup) override;
  void OnShown(PopupContainer& container, Popup& popup) override;
  void OnPaused(PopupContainer& container, Popup& popup) override;
  void OnResumed(PopupContainer& container, Popup& popup) override;
  void OnResumedActive(PopupContainer& container, Popup& popup) override;
  void OnBeginDismiss(PopupContainer& container, Popup& popup) override;
  void OnDismissed(PopupContainer& container, Popup& popup) override;

  Events events;

protected:
  /// Subclasses that extend it call it first.
  void OnCreate() override;
  /// The back key with nothing on the stack; true when it was used.
  virtual bool OnNoPopupToDismiss() { return false; }

  bool dismissPopupByBackey = false;

private:
  void Enrol(const engine::Type& type, Popup& popup);
  Popup& Copy(const Popup& original, std::string_view suffix);
  /// The copy is inactive.
  Popup& CopyTemplate(const Popup& original);

  bool earlyPopupInstantiation = true;  ///< Else a template is instantiated when it is first shown.
  std::vector<engine::Handle<Popup>> popups;
  std::map<const engine::Type*, engine::Handle<Popup>> type2Popup;
};
