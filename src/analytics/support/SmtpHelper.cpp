/*
 * Builds a feedback mail and hands it to the platform's mailer. Send() first reads the relay from
 * the settings, then logs a copy of the report without the player's address and message, and then
 * attaches both saves. Problems with the relay or its password throw before the mailer is called;
 * later ones reach the callback through the main thread's queue.
 */
#include "analytics/support/SmtpHelper.h"

#include <cstdlib>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "analytics/support/EmailContent.h"
#include "core/logging/Logger.h"
#include "core/numbers/Conversions.h"
#include "core/scheduling/MainThreadExecutor.h"
#include "engine/format/Parse.h"
#include "platform/FileSystem.h"
#include "platform/Mailer.h"
#include "platform/Platform.h"
#include "platform/Settings.h"

namespace {

// Used when the settings give no mail.port.
constexpr int SubmissionPort = 587;

// Works in a single pass, so the ampersands it adds are not escaped again: `a<b` becomes `a&lt;b`.
// Bytes of multi-byte UTF-8 characters match none of the cases and pass through unchanged.
std::string EscapeHtml(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      case '\'': escaped += "&#39;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

std::string ListItems(const EmailContent::Statistics& statistics) {
  std::vector<std::string> items;
  for (const auto& [key, value] : statistics)
    items.push_back(engine::Format("<li>{0}: {1}</li>", key, value));
  return fmt::to_string(fmt::join(items, "\n"));
}

std::string Password(const platform::Settings& settings) {
  // The environment wins over the settings, even when the variable is set but empty.
  if (const char* password = std::getenv("HARROWBY_MAIL_PASSWORD")) return password;
  const std::string file = settings.Text("mail.passwordFile");
  // With no file configured the password is empty, which is no error; a configured file that
  // cannot be read is one.
  if (file.empty()) return {};
  const auto content = platform::Current().files->Read(file);
  if (!content) throw std::runtime_error("The mail password's file is missing");
  // Trimmed, as a text file often ends in a line break that is not part of the password.
  return std::string(engine::Trim(*content));
}

platform::MailRelay Relay(const platform::Settings& settings) {
  const std::string host = settings.Address("mail.host");
  if (host.empty()) throw std::runtime_error("No mail relay is set");
  return {.host = host,
          .port = Truncate(settings.Number("mail.port", SubmissionPort)),
          .user = settings.Text("mail.user"),
          .password = Password(settings),
          .authorities = settings.Text("mail.caFile")};
}

// Reads mail.to.0, mail.to.1 and so on up to the first empty one. A gap ends the list: with 0 and
// 2 set, only 0 is used.
std::vector<std::string> Recipients(const platform::Settings& settings) {
  std::vector<std::string> recipients;
  while (true) {
    std::string address = settings.Text(fmt::format("mail.to.{}", recipients.size()));
    if (address.empty()) return recipients;
    recipients.push_back(std::move(address));
  }
}

void Attach(platform::Mail& mail, const std::filesystem::path& file) {
  auto bytes = platform::Current().files->Read(file);
  // A missing save is logged and left out, and the mail still goes out, for instance when a city
  // has no save yet.
  if (!bytes) return Logger::Error<SmtpHelper>("{0} not exist", file.string());
  mail.attachments.push_back({.name = file.filename(), .bytes = std::move(*bytes)});
  Logger::Log<SmtpHelper>("Add {0}", file.string());
}

}  // namespace

void SmtpHelper::Send(const EmailContent& content, std::function<void(bool)> callback) {
  const platform::Settings& settings = *platform::Current().settings;
  // Comes first, so that a missing relay throws before anything is logged or attached.
  const platform::MailRelay relay = Relay(settings);

  // The case id stays in the logged copy, so a log can be matched to its mail.
  EmailContent anonymous = content;
  anonymous.email = anonymous.message = "(withheld)";
  Logger::Log<SmtpHelper>("{0}", HtmlBody(anonymous));

  platform::Mail mail{.senderName = "Harrowby Support",
                      .sender = settings.Text("mail.from"),
                      .recipients = Recipients(settings),
                      .subject = "Harrowby Feedback",
                      .html = HtmlBody(content)};
  Attach(mail, content.city_1_data);
  Attach(mail, content.city_2_data);

  // An empty error string means success. The callback may itself be empty, and it is queued for
  // the main thread rather than called from within the mailer.
  platform::Current().mailer->Send(relay, mail, [callback = std::move(callback)](const std::string& error) {
    if (error.empty()) {
      Logger::Log<SmtpHelper>("Send completed");
    } else {
      Logger::Error<SmtpHelper>("Send failed: {0}", error);
    }
    if (callback) MainThreadExecutor::Queue([callback, sent = error.empty()] { callback(sent); });
  });
}

// The numbers in the template follow the order of the arguments, so a new field means renumbering
// or appending. The player's own texts are escaped so that any markup in them shows as plain text.
// The joined purchases become a string within the same expression, while the temporary list that
// fmt::join refers to still exists.
std::string SmtpHelper::HtmlBody(const EmailContent& content) {
  return engine::Format(
      "<p><b>You received a feedback from {0}</b></p></br><b>User Infor</b><ul><li>Case ID: {1}</li>"
      "<li>OS: {2}</li><li>OS Version: {3}</li><li>Version: {4}</li><li>Device: {5}</li><li>RVs: {6}</li>"
      "<li>IAPs: {7}</li><li>Install Time: {8}</li><li>Feedback Time: {9}</li></ul>"
      "</br><b>City 1</b><ul>{10}</ul></br><b>City 2</b><ul>{11}</ul><p><b>Message</b>: {12}</p>",
      EscapeHtml(content.email), content.caseId, content.os, EmailContent::OsVersion(), content.version,
      EmailContent::Device(), EmailContent::Videos(), fmt::to_string(fmt::join(EmailContent::Iaps(), ",")),
      content.install_time, EmailContent::FeedbackTime(), ListItems(content.statistics_city_1),
      ListItems(content.statistics_city_2), EscapeHtml(content.message));
}
