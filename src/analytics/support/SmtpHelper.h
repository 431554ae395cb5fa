#pragma once

#include <functional>
#include <string>

struct EmailContent;

/// Mails a player's feedback, with both cities' saves, through the relay that the settings name.
class SmtpHelper {
public:
  /// Returns at once; `callback` later hears whether the mail went out. Throws when the send cannot be
  /// started, which is also the case without a relay.
  static void Send(const EmailContent& content, std::function<void(bool)> callback);

  static std::string HtmlBody(const EmailContent& content);
};
