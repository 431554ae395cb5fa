/*
 * Writes its data into the description each time it is shown; data that is not a string is
 * converted by ToString.
 */
#include "ui/popups/NoticePopup.h"

#include "engine/reflection/Registry.h"
#include "engine/widgets/Text.h"

void NoticePopup::Register(engine::Registry& types) {
  types.Class<NoticePopup, Popup>("NoticePopup")
      .Field("description", &NoticePopup::description)
      .Method("Close", &NoticePopup::Close);
}

void NoticePopup::OnBeginShow(const engine::Value& data, bool animated) {
  Popup::OnBeginShow(data, animated);
  description->SetText(data.ToString());
}
