#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/Http.h"
#include "platform/Platform.h"

namespace support {

/// An HTTP client without sockets, whose answers the test writes.
class FakeHttp final : public platform::Http {
public:
  /// Takes the place of the current platform's client.
  static FakeHttp& Install() {
    platform::Current().http = std::make_unique<FakeHttp>();
    return static_cast<FakeHttp&>(*platform::Current().http);
  }

  /// Asked at each poll about each open request; nothing leaves it open. By default all fail.
  std::function<std::optional<platform::HttpResponse>(const platform::HttpRequest&)> answer =
      [](const platform::HttpRequest&) { return platform::HttpResponse{.error = "No connection"}; };
  std::deque<platform::HttpRequest> sent;

  RequestId Send(platform::HttpRequest request, Completion done) override {
    sent.push_back(std::move(request));
    completions.push_back(std::move(done));
    return sent.size();
  }

  void Cancel(RequestId request) override {
    if (request > 0 && request <= completions.size()) completions[request - 1] = nullptr;
  }

  void Poll() override {
    for (std::size_t i = 0, count = sent.size(); i < count; ++i) {
      if (!completions[i]) continue;
      if (auto response = answer(sent[i])) std::exchange(completions[i], nullptr)(*response);
    }
  }

  bool Busy() const override {
    return std::ranges::any_of(completions, [](const Completion& done) { return done != nullptr; });
  }

private:
  std::vector<Completion> completions;
};

}  // namespace support
