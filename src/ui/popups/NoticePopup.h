#pragma once

#include "core/popups/Popup.h"

namespace engine {
class Text;
}

/// Shows one message, which is its data.
class NoticePopup : public Popup {
public:
  static void Register(engine::Registry& types);

  void Close() { Dismiss(false); }

private:
  void OnBeginShow(const engine::Value& data, bool animated) override;

  engine::Handle<engine::Text> description;
};
