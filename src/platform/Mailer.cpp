/*
 * Sends each mail with curl on a thread of its own and reports the outcome on the thread that
 * polls. Send builds a Delivery, which sets up its curl handle in full before the worker starts;
 * the worker then runs the transfer, stores the result and raises finished. Poll takes the
 * finished deliveries out of the list and runs their completions. Destroying a Delivery sets
 * abandoned and shuts its sockets down, so that joining the worker need not wait for the relay.
 */
#include "platform/Mailer.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

#include <curl/curl.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/socket.h>

#include "platform/Descriptor.h"
#include "platform/Log.h"

namespace platform {
namespace {

constexpr long TimeoutSeconds = 100;

using Lines = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

Lines ToLines(const std::vector<std::string>& texts) {
  Lines lines(nullptr, curl_slist_free_all);
  for (const std::string& text : texts) {
    // A subject such as "Hi\r\nBcc: ..." would otherwise become two headers.
    if (text.find_first_of("\r\n") != std::string::npos)
      throw std::invalid_argument("A header holds a line break");
    // Appending takes the old head, null for the first text, and gives back the head to own from
    // here on.
    lines.reset(curl_slist_append(lines.release(), text.c_str()));
  }
  return lines;
}

/// In Base64, so that no line of it can end the mail or pass for a header.
curl_mimepart* AddPart(curl_mime* mime, const std::string& bytes, const char* type) {
  curl_mimepart* part = curl_mime_addpart(mime);
  curl_mime_data(part, bytes.data(), bytes.size());
  curl_mime_type(part, type);
  curl_mime_encoder(part, "base64");
  return part;
}

}  // namespace

/// One mail on its way. It has a thread, because curl waits for a relay's last replies even when polled.
class Mailer::Delivery {
public:
  Delivery(const MailRelay& relay, const Mail& mail, Completion done);
  ~Delivery();

  Completion done;
  std::atomic<bool> finished = false;
  CURLcode result = CURLE_OK;

private:
  template <class T>
  void Set(CURLoption option, T value) {
    // curl also refuses a null handle here, so a failed curl_easy_init makes the constructor throw
    // before there is a thread.
    if (curl_easy_setopt(easy.get(), option, value) != CURLE_OK)
      throw std::runtime_error("curl cannot send mail");
  }
  void Connect(const MailRelay& relay);
  void Compose(const Mail& mail);
  static int OnSocket(void* self, curl_socket_t socket, curlsocktype purpose);

  // curl keeps pointers to both lists, so they are declared before the handle and outlive it.
  Lines recipients;
  Lines headers;
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
  std::unique_ptr<curl_mime, decltype(&curl_mime_free)> body{curl_mime_init(easy.get()), curl_mime_free};

  std::atomic<bool> abandoned = false;
  std::mutex socketsGuard;
  std::list<Descriptor> sockets;  ///< Copies of curl's, for hanging up.
  std::thread worker;
};

Mailer::Delivery::Delivery(const MailRelay& relay, const Mail& mail, Completion done)
    : done(std::move(done)),
      recipients(ToLines(mail.recipients)),
      headers(
          ToLines({fmt::format("From: \"{}\" <{}>", mail.senderName, mail.sender),
                   fmt::format("To: {}", fmt::join(mail.recipients, ", ")), "Subject: " + mail.subject})) {
  Connect(relay);
  Compose(mail);
  worker = std::thread([this] {
    result = curl_easy_perform(easy.get());
    // Set last: whoever sees it true may read the result without a lock.
    finished = true;
  });
}

Mailer::Delivery::~Delivery() {
  {
    // Under this lock a socket is either in the list already and shut down here, or comes later
    // and is refused by OnSocket.
    const std::scoped_lock lock(socketsGuard);
    abandoned = true;
    for (const Descriptor& socket : sockets) shutdown(*socket, SHUT_RDWR);
  }
  worker.join();
}

void Mailer::Delivery::Connect(const MailRelay& relay) {
  Set(CURLOPT_URL, fmt::format("smtp://{}:{}/localhost", relay.host, relay.port).c_str());
  Set(CURLOPT_PROTOCOLS_STR, "smtp");
  Set(CURLOPT_NOPROXY, "*");
  Set(CURLOPT_USE_SSL, long{CURLUSESSL_ALL});
  if (!relay.authorities.empty()) {
    Set(CURLOPT_CAINFO, relay.authorities.c_str());
    // Without this, curl's default certificate directory could be trusted besides the given file.
    Set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
  }
  if (!relay.user.empty()) {
    Set(CURLOPT_USERNAME, relay.user.c_str());
    Set(CURLOPT_PASSWORD, relay.password.c_str());
  }
  Set(CURLOPT_TIMEOUT, TimeoutSeconds);
  Set(CURLOPT_FORBID_REUSE, 1L);  // Says goodbye on the worker's time.
  Set(CURLOPT_NOSIGNAL, 1L);

  // Quitting waits neither for the relay nor for a name lookup.
  Set(CURLOPT_SOCKOPTFUNCTION, OnSocket);
  Set(CURLOPT_SOCKOPTDATA, this);
  Set(CURLOPT_QUICK_EXIT, 1L);
  // Turns the progress callback on, which curl leaves off by default. It also ends waits that have
  // no socket to shut down, such as a name lookup.
  Set(CURLOPT_NOPROGRESS, 0L);
  Set(CURLOPT_XFERINFODATA, this);
  Set(
      CURLOPT_XFERINFOFUNCTION, +[](void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        return static_cast<Delivery*>(self)->abandoned ? 1 : 0;
      });
}

void Mailer::Delivery::Compose(const Mail& mail) {
  AddPart(body.get(), mail.html, "text/html; charset=utf-8");
  for (const auto& [name, bytes] : mail.attachments) {
    curl_mime_filename(AddPart(body.get(), bytes, "application/octet-stream"), name.c_str());
  }
  Set(CURLOPT_MAIL_FROM, mail.sender.c_str());
  Set(CURLOPT_MAIL_RCPT, recipients.get());
  Set(CURLOPT_HTTPHEADER, headers.get());
  Set(CURLOPT_MIMEPOST, body.get());
}

int Mailer::Delivery::OnSocket(void* self, curl_socket_t socket, curlsocktype) {
  auto& delivery = *static_cast<Delivery*>(self);
  const std::scoped_lock lock(delivery.socketsGuard);
  // A copy, because curl closes its own socket when it is done and the system may reuse that
  // number for another file, which the shutdown would then hit.
  delivery.sockets.emplace_back(fcntl(socket, F_DUPFD_CLOEXEC, 0));
  return delivery.abandoned ? CURL_SOCKOPT_ERROR : CURL_SOCKOPT_OK;
}

Mailer::Mailer() = default;

Mailer::~Mailer() = default;

void Mailer::Send(const MailRelay& relay, const Mail& mail, Completion done) {
  if (mail.sender.empty() || mail.recipients.empty()) {
    throw std::invalid_argument("A mail needs a sender and a recipient");
  }
  // Built in place in a list node, as the worker and curl's callbacks hold its address. The splice
  // in Poll moves the node without changing that address.
  deliveries.emplace_back(relay, mail, std::move(done));
}

void Mailer::Poll() {
  std::list<Delivery> ended;  // Set apart first, as a completion may send again.
  for (auto next = deliveries.begin(); next != deliveries.end();) {
    // Steps on before the splice, after which this node's successor is in the other list.
    const auto delivery = next++;
    if (delivery->finished) ended.splice(ended.end(), deliveries, delivery);
  }
  for (const Delivery& delivery : ended) {
    try {
      delivery.done(delivery.result == CURLE_OK ? "" : curl_easy_strerror(delivery.result));
    } catch (const std::exception& error) {
      log::Write(log::Level::Uncaught, fmt::format("While handling a mail's result: {}", error.what()));
    }
  }
}

}  // namespace platform
