#include "support/LoopbackServer.h"

#include <chrono>
#include <mutex>
#include <thread>

#include <httplib.h>

#include "platform/Platform.h"

namespace support {

using namespace std::chrono_literals;

struct LoopbackServer::State {
  httplib::Server server;
  int port = 0;
  std::thread thread;
  std::mutex lock;
  std::vector<platform::HttpRequest> requests;
};

LoopbackServer::LoopbackServer(Handler handler) : state(std::make_unique<State>()) {
  auto serve = [this, handler = std::move(handler)](const httplib::Request& in, httplib::Response& out) {
    const platform::HttpRequest request{
        in.method, in.target, {in.headers.begin(), in.headers.end()}, in.body};
    {
      std::scoped_lock guard(state->lock);
      state->requests.push_back(request);
    }
    const platform::HttpResponse response = handler(request);
    out.status = response.status;
    out.headers.insert(response.headers.begin(), response.headers.end());
    out.body = response.body;
  };
  state->server.Get(".*", serve).Post(".*", serve).Put(".*", serve).Delete(".*", serve);
  state->server.set_keep_alive_max_count(1);  // An idle connection would hold up the destructor.
  state->port = state->server.bind_to_any_port("127.0.0.1");
  state->thread = std::thread([this] { state->server.listen_after_bind(); });
  while (!state->server.is_running()) std::this_thread::sleep_for(1ms);
}

LoopbackServer::~LoopbackServer() {
  state->server.stop();
  state->thread.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(state->port) + path;
}

std::vector<platform::HttpRequest> LoopbackServer::Requests() const {
  std::scoped_lock guard(state->lock);
  return state->requests;
}

bool PollUntil(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    platform::Current().Poll();
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

}  // namespace support
