/*
 * Runs HTTP requests on one curl multi handle, without threads of its own. Send starts a Transfer
 * and returns its id, and nothing advances until Poll is called, which must therefore happen
 * regularly. Poll lets curl work, passes each ended transfer to OnEnded, which finishes it or
 * starts it again for a redirect, and then runs the completions. Failures take the same path, so a
 * completion runs from Poll and not from inside Send.
 */
#include "platform/CurlHttp.h"

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

#include <curl/curl.h>
#include <fmt/core.h>
#include <strings.h>

#include "platform/Log.h"
#include "platform/Version.h"

namespace platform {
namespace {

constexpr int MaxRedirects = 5;
// 16,777,216 bytes, counted after curl has unpacked a compressed body.
constexpr std::size_t MaxBodyBytes = 16 << 20;

/// Scheme, host and port.
std::string OriginOf(const std::string& url) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
  curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_GUESS_SCHEME);
  std::string origin;
  for (const CURLUPart part : {CURLUPART_SCHEME, CURLUPART_HOST, CURLUPART_PORT}) {
    char* text = nullptr;
    // The default port is filled in, so an https address that spells out port 443 equals one that
    // does not. The result reads like "https host 443 ", and a part that cannot be read is left
    // out.
    if (curl_url_get(parsed.get(), part, &text, CURLU_DEFAULT_PORT) == CURLUE_OK) origin.append(text) += ' ';
    curl_free(text);
  }
  return origin;
}

std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* destination) {
  auto& body = *static_cast<std::string*>(destination);
  // Taking fewer bytes than offered makes curl abort the transfer, which then ends as a failure.
  if (body.size() + count > MaxBodyBytes) return 0;
  body.append(bytes, count);
  return count;
}

}  // namespace

/// One request, through all its redirects.
class CurlHttp::Transfer {
public:
  Transfer(HttpRequest request, Completion done) : done(std::move(done)), request(std::move(request)) {}
  ~Transfer() { Detach(); }

  void Start(CURLM* driver);
  void OnEnded(CURLcode result);
  void Fail(std::string why) {
    // Replaces the whole response, so no status or partial body is left beside the error.
    response = {.error = std::move(why)};
    finished = true;
  }

  Completion done;
  HttpResponse response;
  bool finished = false;

private:
  template <class T>
  void Set(CURLoption option, T value) {
    curl_easy_setopt(easy.get(), option, value);
  }
  bool SetHeaders();
  void Redirect(const std::string& location);
  void Detach() {
    if (easy) curl_multi_remove_handle(multi, easy.get());
  }

  HttpRequest request;
  // Set once and not renewed by redirects, so the timeout covers the whole chain.
  std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
  int redirects = 0;
  CURLM* multi = nullptr;
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl_slist_free_all};
  // Declared after the headers so that it is destroyed before them: curl does not copy the list
  // and needs it as long as the handle lives.
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{nullptr, curl_easy_cleanup};
};

void CurlHttp::Transfer::Start(CURLM* driver) {
  // On a redirect the previous handle is still attached, and it must leave the multi handle before
  // reset frees it.
  Detach();
  multi = driver;
  response = {};
  easy.reset(curl_easy_init());
  if (!SetHeaders()) return Fail("A header holds a line break");
  // Lets Poll get from curl's handle back to this object. Curl also keeps pointers to the response
  // and request bodies, so a Transfer must not move in memory; the map holds it by pointer.
  Set(CURLOPT_PRIVATE, this);
  Set(CURLOPT_URL, request.url.c_str());
  Set(CURLOPT_PROTOCOLS_STR, "http,https");
  Set(CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
  Set(CURLOPT_USERAGENT, fmt::format("Harrowby/{}", Version()).c_str());
  Set(CURLOPT_ACCEPT_ENCODING, "");
  Set(CURLOPT_NOSIGNAL, 1L);
  Set(CURLOPT_QUICK_EXIT, 1L);  // Or ending a transfer would wait for a name lookup that hangs.
  Set(CURLOPT_WRITEFUNCTION, Receive);
  Set(CURLOPT_WRITEDATA, &response.body);
  if (request.timeout > 0) {
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - started;
    // With a timeout of 10 seconds and 4 already spent, 6000 milliseconds remain. The floor is 1
    // because curl takes 0 as no limit.
    Set(CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>((request.timeout - spent.count()) * 1000)));
  }
  if (request.method == "HEAD") {
    Set(CURLOPT_NOBODY, 1L);
  } else if (request.method != "GET") {
    Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
    // Given explicitly so that a body may contain zero bytes. A body sent along with GET or HEAD
    // is ignored.
    Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
    Set(CURLOPT_POSTFIELDS, request.body.data());
  }
  if (curl_multi_add_handle(multi, easy.get()) != CURLM_OK) Fail("The request could not be started");
}

bool CurlHttp::Transfer::SetHeaders() {
  // Stops curl from sending "Expect: 100-continue" and waiting for the server's go-ahead before a
  // larger body.
  headers.reset(curl_slist_append(nullptr, "Expect:"));
  for (const auto& [name, value] : request.headers) {
    // In curl's notation a name with a semicolon sends the header without a value, while a name
    // with a bare colon would remove it.
    const std::string line = value.empty() ? name + ';' : fmt::format("{}: {}", name, value);
    // A line break would end the header early and turn the rest into another one.
    if (line.find_first_of("\r\n") != std::string::npos) return false;
    curl_slist_append(headers.get(), line.c_str());
  }
  Set(CURLOPT_HTTPHEADER, headers.get());
  return true;
}

void CurlHttp::Transfer::OnEnded(CURLcode result) {
  if (result != CURLE_OK) {
    Fail(curl_easy_strerror(result));
    // Must follow Fail, which replaces the response and would clear the flag.
    response.timedOut = result == CURLE_OPERATION_TIMEDOUT;
    return;
  }
  long status = 0;
  curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
  response.status = static_cast<int>(status);
  char* location = nullptr;
  curl_easy_getinfo(easy.get(), CURLINFO_REDIRECT_URL, &location);
  // The text belongs to the handle that Start is about to free; the conversion to std::string
  // makes a copy that outlives it.
  if (location) return Redirect(location);
  for (curl_header* header = nullptr;
       (header = curl_easy_nextheader(easy.get(), CURLH_HEADER, -1, header));) {
    response.headers.emplace_back(header->name, header->value);
  }
  finished = true;
}

// curl could follow by itself, but it would show a token in a header of our own naming to any host.
void CurlHttp::Transfer::Redirect(const std::string& location) {
  // Five redirects are followed and the sixth fails.
  if (++redirects > MaxRedirects) return Fail("Too many redirects");
  const std::string from = OriginOf(request.url);
  const std::string to = OriginOf(location);
  if (from.starts_with("https ") && !to.starts_with("https ")) return Fail("Redirected away from https");
  // The headers are erased from the stored request, so they stay gone even if a later redirect
  // leads back to the first host.
  if (from != to) {
    std::erase_if(request.headers,
                  [](const auto& header) { return strcasecmp(header.first.c_str(), "Content-Type") != 0; });
  }
  // After 301, 302 or 303 the request goes on as a GET without its body; 307 and 308 repeat the
  // method and body.
  if (response.status <= 303 && request.method != "HEAD") request.method = "GET";
  request.url = location;
  Start(multi);
}

CurlHttp::CurlHttp() = default;

CurlHttp::~CurlHttp() = default;

Http::RequestId CurlHttp::Send(HttpRequest request, Completion done) {
  const bool absent = request.url.empty();
  auto transfer = std::make_unique<Transfer>(std::move(request), std::move(done));
  if (absent) {
    transfer->Fail("The service has no address");
  } else {
    if (!multi) multi.reset(curl_multi_init(), curl_multi_cleanup);
    transfer->Start(multi.get());
  }
  transfers[++lastRequest] = std::move(transfer);
  return lastRequest;
}

// Destroying the transfer detaches it from curl, and its completion is not called.
void CurlHttp::Cancel(RequestId request) { transfers.erase(request); }

bool CurlHttp::Busy() const { return !transfers.empty(); }

void CurlHttp::Poll() {
  if (transfers.empty()) return;
  if (multi) {
    int remaining = 0;
    curl_multi_perform(multi.get(), &remaining);
    while (const CURLMsg* message = curl_multi_info_read(multi.get(), &remaining)) {
      void* transfer = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
      // The result is passed by value because a redirect removes the handle, after which curl's
      // message is no longer valid.
      static_cast<Transfer*>(transfer)->OnEnded(message->data.result);
    }
  }

  // A completion may send or cancel other requests.
  std::vector<RequestId> finished;
  for (const auto& [id, transfer] : transfers) {
    if (transfer->finished) finished.push_back(id);
  }
  for (const RequestId id : finished) {
    // Taken out of the map before its completion runs, so the transfer stays alive even if the
    // completion cancels its own id. One cancelled by an earlier completion is no longer found and
    // is skipped.
    const auto entry = transfers.extract(id);
    if (!entry || !entry.mapped()->done) continue;
    try {
      entry.mapped()->done(entry.mapped()->response);
    } catch (const std::exception& error) {
      // Caught for each completion, so that the remaining ones still get their answers.
      log::Write(log::Level::Uncaught, fmt::format("While handling an HTTP answer: {}", error.what()));
    }
  }
}

}  // namespace platform
