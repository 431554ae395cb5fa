#pragma once

#include <functional>
#include <list>
#include <string>
#include <vector>

namespace platform {

struct MailRelay {
  std::string host;
  int port = 0;
  std::string user;  ///< Empty for a relay that asks for none.
  std::string password;
  std::string authorities;  ///< A file of certificates to trust in place of the system's.
};

struct Mail {
  struct Attachment {
    std::string name;
    std::string bytes;
  };

  std::string senderName;
  std::string sender;
  std::vector<std::string> recipients;
  std::string subject;
  std::string html;
  std::vector<Attachment> attachments;
};

/// Sends mail in the background, by SMTP. A relay hears neither the password nor the mail before it has
/// switched to TLS and shown a trusted certificate for its name.
class Mailer {
public:
  /// Hears why the mail did not go out; empty when it did.
  using Completion = std::function<void(const std::string& error)>;

  Mailer();
  /// Breaks off what is under way, without its completion.
  ~Mailer();

  /// `done` runs from a later `Poll`. Throws for a mail that cannot be addressed.
  void Send(const MailRelay& relay, const Mail& mail, Completion done);
  void Poll();

private:
  class Delivery;

  std::list<Delivery> deliveries;
};

}  // namespace platform
