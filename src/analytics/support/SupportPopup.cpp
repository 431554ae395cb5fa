/*
 * Runs the support form: it takes in the typed texts, checks them, sends them and reports the
 * outcome. SendFeedBack() marks the popup as sending until OnSent() clears the mark, and
 * Sendable() blocks a second send meanwhile. Each showing has a number, which ties a result to the
 * showing that asked for it.
 */
#include "analytics/support/SupportPopup.h"

#include <exception>

#include "analytics/support/EmailAddress.h"
#include "analytics/support/EmailContent.h"
#include "analytics/support/SmtpHelper.h"
#include "core/device/Utils.h"
#include "core/localisation/T.h"
#include "core/logging/Logger.h"
#include "engine/reflection/Registry.h"
#include "engine/text/Utf8.h"

void SupportPopup::Register(engine::Registry& types) {
  using Self = const SupportPopup&;
  types.Class<SupportPopup, Popup>("SupportPopup")
      .Property("Email", [](Self self) { return self.email; })
      .Property("Message", [](Self self) { return self.message; })
      .Property("Sending", &SupportPopup::Sending)
      .Property("IsValidEmail", &SupportPopup::IsValidEmail)
      .Property("IsValidMessage", &SupportPopup::IsValidMessage)
      .Property("Sendable", &SupportPopup::Sendable)
      .Property("LengthString", &SupportPopup::LengthString)
      .Property("EmptyString", [](Self) { return std::string(); })
      .Method("OnEmailChanged", &SupportPopup::OnEmailChanged)
      .Method("OnMessageChanged", &SupportPopup::OnMessageChanged)
      .Method("SendFeedBack", &SupportPopup::SendFeedBack);
}

bool SupportPopup::IsValidEmail() const { return IsEmailAddress(email); }

std::string SupportPopup::LengthString() const { return engine::Format("{0}/{1}", Length(), MaxLength); }

// Counts as MaxLength does: characters above 0xffff take two units, so two letters and an emoji
// make 4, shown as `4/1000`.
int SupportPopup::Length() const {
  int units = 0;
  for (const char32_t character : engine::utf8::Decode(message)) units += character > 0xffff ? 2 : 1;
  return units;
}

void SupportPopup::OnEmailChanged(const std::string& text) {
  email = text;
  RaiseChanged("default");
}

void SupportPopup::OnMessageChanged(const std::string& text) {
  message = text;
  RaiseChanged("default");
}

void SupportPopup::SendFeedBack() {
  if (!Sendable()) return;
  try {
    // The result may come after the popup is gone or has been shown again. A send from showing 1
    // is ignored in showing 2, where it could otherwise clear the mark of a newer send.
    SmtpHelper::Send({email, message}, [self = engine::Handle(this), showing = showings](bool success) {
      if (self && self->showings == showing) self->OnSent(success);
    });
  } catch (const std::exception& error) {
    Logger::Error<SmtpHelper>("Send failed: {0}", error.what());
    // Send() threw, so no callback will follow; the failure is reported here instead.
    return OnSent(false);
  }
  // Set after Send() without harm, because the callback is queued and not called from inside it.
  sending = true;
  RaiseChanged("progress");
}

void SupportPopup::OnBeginShow(const engine::Value& data, bool animated) {
  Popup::OnBeginShow(data, animated);
  ++showings;
  // A send left from an earlier showing will no longer report back, so its mark has to be cleared
  // here.
  sending = false;
  RaiseChanged();
}

void SupportPopup::OnSent(bool success) {
  sending = false;
  RaiseChanged("progress");  // Also while hidden: it may only lie under another popup.
  if (!Owner().IsActive() || IsDismissing()) return;
  if (success) {
    // Only success closes the form. After a failure it stays open with its texts, ready for
    // another try.
    Dismiss(false);
    Utils::ShowSystemAlert(T::_("Support/Thank you"), T::_("Support/Your feedback has been sent!"),
                           T::_("AdBoost/OK"));
  } else {
    Utils::ShowSystemAlert(T::_("AdBoost/Whoops"), T::_("Support/Cannot send feedback. Please try again."),
                           T::_("AdBoost/OK"));
  }
}
