#pragma once

#include <string>

#include "core/binding/IDataProvider.h"
#include "core/popups/Popup.h"

/// The form for writing to support. It keeps its texts while it is closed.
class SupportPopup : public Popup, public DataProvider {
public:
  static constexpr int MaxLength = 1000;  ///< In UTF-16 units.

  static void Register(engine::Registry& types);
  Filters BindingFilters() const override { return {"default", "progress", "reset"}; }

  bool Sending() const { return sending; }
  bool IsValidEmail() const;
  bool IsValidMessage() const { return Length() <= MaxLength; }
  bool Sendable() const { return !sending && IsValidEmail() && IsValidMessage(); }
  std::string LengthString() const;

  void OnEmailChanged(const std::string& text);
  void OnMessageChanged(const std::string& text);
  void SendFeedBack();

private:
  void OnBeginShow(const engine::Value& data, bool animated) override;
  void OnSent(bool success);
  int Length() const;

  std::string email;
  std::string message;
  bool sending = false;
  int showings = 0;  ///< Tells the result of a send from an earlier showing from one of this.
};
