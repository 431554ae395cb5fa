/*
 * Runs an HTTP or HTTPS server on its own thread, so that client code can be tested over a real
 * socket. Requests are copied into a list under a lock and then answered by the test's handler.
 * The state lives behind one pointer, shared by the server thread and the test's thread. PollUntil
 * is the other half: it keeps the platform polling while a test waits for its answer.
 */
#include "support/LoopbackServer.h"

#include <chrono>
#include <mutex>
#include <thread>

#include <fmt/core.h>
#include <httplib.h>

#include "platform/Folders.h"
#include "platform/Platform.h"
#include "support/Shell.h"

namespace support {
namespace {

using namespace std::chrono_literals;

std::unique_ptr<httplib::Server> SelfSignedServer() {
  // The folder is temporary, and the server's constructor loads the certificate and key from it,
  // so the file is not needed after the return. One file holds both, hence the same path twice.
  const platform::TemporaryFolder folder;
  const std::string file = folder.Path() / "identity.pem";
  Shell(
      fmt::format("openssl req -x509 -newkey ed25519 -noenc -subj /CN=127.0.0.1 -keyout {0} -out {0}", file));
  return std::make_unique<httplib::SSLServer>(file.c_str(), file.c_str());
}

}  // namespace

struct LoopbackServer::State {
  std::unique_ptr<httplib::Server> server;
  std::string origin;
  std::thread thread;
  std::mutex lock;
  std::vector<platform::HttpRequest> requests;
};

LoopbackServer::LoopbackServer(Handler handler, Scheme scheme) : state(std::make_unique<State>()) {
  state->server = scheme == Scheme::Http ? std::make_unique<httplib::Server>() : SelfSignedServer();
  auto serve = [this, handler = std::move(handler)](const httplib::Request& in, httplib::Response& out) {
    const platform::HttpRequest request{
        in.method, in.target, {in.headers.begin(), in.headers.end()}, in.body};
    {
      // The lock covers just the recording. The handler runs outside it, so a slow answer does not
      // block Requests().
      std::scoped_lock guard(state->lock);
      state->requests.push_back(request);
    }
    const platform::HttpResponse response = handler(request);
    out.status = response.status;
    out.headers.insert(response.headers.begin(), response.headers.end());
    out.body = response.body;
  };
  state->server->Get(".*", serve).Post(".*", serve).Put(".*", serve).Delete(".*", serve);
  state->server->set_keep_alive_max_count(1);  // An idle connection would hold up the destructor.
  // Binding here, before the thread starts, makes the port known in time for the origin. The
  // constructor then waits until the server is running, so a request made straight afterwards
  // finds it listening.
  const int port = state->server->bind_to_any_port("127.0.0.1");
  state->origin = fmt::format("{}://127.0.0.1:{}", scheme == Scheme::Http ? "http" : "https", port);
  state->thread = std::thread([this] { state->server->listen_after_bind(); });
  while (!state->server->is_running()) std::this_thread::sleep_for(1ms);
}

LoopbackServer::~LoopbackServer() {
  // Stopping makes the listening call return, and without that the join would wait for ever. The
  // thread uses the state, so it has to end before the state is destroyed.
  state->server->stop();
  state->thread.join();
}

std::string LoopbackServer::Url(const std::string& path) const { return state->origin + path; }

std::vector<platform::HttpRequest> LoopbackServer::Requests() const {
  std::scoped_lock guard(state->lock);
  return state->requests;
}

bool PollUntil(const std::function<bool()>& done) {
  // The condition is tested before the deadline, so one that already holds returns true without a
  // poll. The clock is a steady one, which changes to the system's time do not move.
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    platform::Current().Poll();
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

}  // namespace support
