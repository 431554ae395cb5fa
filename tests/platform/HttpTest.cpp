/*
 * Sends requests with a headless machine's client to loopback servers and checks what arrives at
 * each end. Fetch turns the asynchronous Send into a call that waits, and the servers keep the
 * requests they received, so a test can also see what was not sent.
 */
#include "platform/Http.h"

#include <future>

#include <gmock/gmock.h>

#include "platform/Headless.h"
#include "support/LoopbackServer.h"

namespace platform {
namespace {

using support::LoopbackServer;

// Borrows the response's header lookup, which ignores case, for a request.
std::optional<std::string> HeaderOf(const HttpRequest& request, std::string_view name) {
  return HttpResponse{.headers = request.headers}.Header(name);
}

struct HttpTest : testing::Test {
  HttpResponse Fetch(HttpRequest request) {
    std::optional<HttpResponse> answer;
    machine.http->Send(std::move(request), [&](const HttpResponse& response) { answer = response; });
    // The callback must not run before Send has returned.
    EXPECT_FALSE(answer) << "It completed inside Send";
    EXPECT_TRUE(support::PollUntil([&] { return answer.has_value(); }));
    return answer.value();
  }

  Headless machine;
};

TEST_F(HttpTest, HeadersAndBodiesTravelBothWays) {
  const LoopbackServer server([](const HttpRequest& request) {
    return HttpResponse{
        418, {{"X-Echo", HeaderOf(request, "token").value_or("")}}, request.url + request.body};
  });
  // The length is given because the literal would otherwise end at its zero byte.
  const std::string binary("a\0b", 3);
  const auto response =
      Fetch({"POST", server.Url("/tea?for=" + EscapeUrl("2 & é")), {{"Token", "t"}}, binary});
  EXPECT_EQ(response.status, 418);
  EXPECT_EQ(response.error, "");
  EXPECT_EQ(response.Header("x-echo"), "t");
  EXPECT_EQ(response.body, "/tea?for=2%20%26%20%C3%A9" + binary);
}

TEST_F(HttpTest, ATokenFollowsARedirectOnlyWithinItsOrigin) {
  const LoopbackServer stranger([](const HttpRequest&) { return HttpResponse{200, {}, "arrived"}; });
  const LoopbackServer home([&](const HttpRequest& request) {
    // A 307 repeats the method and body. The first hop stays on this server; the second goes to
    // another port, which is another origin, so the token must be dropped there.
    return HttpResponse{307, {{"Location", request.url == "/first" ? "/second" : stranger.Url("/third")}}};
  });
  EXPECT_EQ(Fetch({"POST", home.Url("/first"), {{"X-Token", "secret"}}, "events"}).body, "arrived");
  EXPECT_EQ(HeaderOf(home.Requests().at(1), "X-Token"), "secret");
  EXPECT_EQ(HeaderOf(stranger.Requests().at(0), "X-Token"), std::nullopt);
  EXPECT_EQ(stranger.Requests().at(0).body, "events");
}

TEST_F(HttpTest, RequestsThatCannotOrMustNotBeMadeFail) {
  const LoopbackServer server([](const HttpRequest& request) {
    if (request.url == "/") return HttpResponse{200};
    return HttpResponse{302, {{"Location", request.url == "/loop" ? "/loop" : "file:///etc/passwd"}}};
  });
  // The last one's address would answer 200, so its failure must come from the line break in its
  // header.
  for (const HttpRequest& request :
       {HttpRequest{}, HttpRequest{.url = "file:///etc/passwd"}, HttpRequest{.url = server.Url("/loop")},
        HttpRequest{.url = server.Url("/file")},
        HttpRequest{.url = server.Url("/"), .headers = {{"A", "b\r\nC: d"}}}}) {
    const HttpResponse response = Fetch(request);
    EXPECT_EQ(response.status, 0) << request.url;
    EXPECT_NE(response.error, "") << request.url;
  }
}

TEST_F(HttpTest, AServerThatNobodyVouchesForIsToldNothing) {
  const LoopbackServer server([](const HttpRequest&) { return HttpResponse{200}; },
                              LoopbackServer::Scheme::SelfSignedHttps);
  EXPECT_THAT(Fetch({.url = server.Url()}).error, testing::HasSubstr("certificate"));
  // The certificate must be refused before the request is sent.
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(HttpTest, ASilentServerTimesOut) {
  std::promise<void> release;
  const LoopbackServer server([released = release.get_future().share()](const HttpRequest&) {
    released.wait();
    return HttpResponse{200};
  });
  EXPECT_TRUE(Fetch({.url = server.Url(), .timeout = 0.05}).timedOut);
  // Lets the handler finish before the server, declared after the promise, is destroyed.
  release.set_value();
}

TEST_F(HttpTest, ARequestCancelledByAnotherOnesCompletionNeverCompletes) {
  // Captured by reference because the id exists only after the second Send; it is set by the time
  // the first request completes. One Poll settles both, so Cancel must take effect between two
  // completions.
  Http::RequestId second = 0;
  machine.http->Send({}, [&](const HttpResponse&) { machine.http->Cancel(second); });
  second = machine.http->Send({}, [](const HttpResponse&) { ADD_FAILURE(); });
  machine.Poll();
  EXPECT_FALSE(machine.http->Busy());
}

}  // namespace
}  // namespace platform
