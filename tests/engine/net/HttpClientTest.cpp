/*
 * Runs HttpClient against a loopback server whose replies are scripted per path, and checks how
 * requests end. Get() returns a request handle at once; the transfer then advances and callbacks
 * run inside Poll(), so the tests pump the client until a condition holds. Timeouts follow a clock
 * the client is given, which lets the fixture move time by hand. The last tests use the runtime's
 * own client, which is polled by stepping frames instead.
 */
#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "support/LoopbackHttpServer.h"

namespace Engine {
namespace {

using TestSupport::LoopbackHttpServer;

// Pumps the client until `done` holds, waiting on the sockets between polls (no sleeping). The bound keeps a
// broken test from hanging; it is not a timing assertion.
bool PumpUntil(HttpClient& client, const std::function<bool()>& done, int maxRounds = 400) {
    // The condition is tested before each round, so one that already holds costs no poll. It is
    // tested again after the last round to count what that round achieved.
    for (int round = 0; round < maxRounds && !done(); ++round) {
        client.WaitForActivity(25);
        client.Poll();
    }
    return done();
}

class HttpClientTest : public ::testing::Test {
protected:
    // The client reads nowSec_ through this lambda, and the server's address as base lets tests
    // request plain paths such as "/ok".
    HttpClientTest() : client_([this] { return nowSec_; }) { client_.SetBaseAddress(server_.BaseUrl()); }

    std::shared_ptr<HttpRequest> GetAndWait(const std::string& url) {
        auto request = client_.Get(url);
        // EXPECT rather than ASSERT, since a function that returns a value cannot use ASSERT. An
        // unfinished request is still returned to the caller.
        EXPECT_TRUE(PumpUntil(client_, [&] { return request->IsDone(); })) << url;
        return request;
    }

    LoopbackHttpServer server_;
    // Stays at zero until a test moves it, so waiting on sockets does not bring a timeout on this
    // clock nearer.
    double nowSec_ = 0.0;
    // Declared last, so it is destroyed first, while the clock value and the server it uses still
    // exist.
    HttpClient client_;
};

struct OutcomeCase {
    const char* name;
    // Prepares the server for the case just before its request is sent.
    std::function<void(LoopbackHttpServer&)> script;
    std::string path;
    HttpResult result;
    long responseCode;
    std::string text;
};

TEST_F(HttpClientTest, EndsEachScriptedReplyWithItsResult) {
    // An HTTP error status still delivers its code and body. A redirect is followed and reports
    // the final reply, while an endless one ends as a connection error with the last status, 302.
    // A reply cut off midway keeps status 200, but its partial body is not handed out.
    const std::vector<OutcomeCase> cases = {
        {"ok", [](auto& s) { s.Reply("/ok", 200, "hello"); }, "/ok", HttpResult::Success, 200, "hello"},
        {"empty body", [](auto& s) { s.Reply("/empty", 204, ""); }, "/empty", HttpResult::Success, 204, ""},
        {"not found", [](auto& s) { s.Reply("/missing", 404, "nope"); }, "/missing", HttpResult::ProtocolError, 404,
         "nope"},
        {"unscripted", [](auto&) {}, "/unknown", HttpResult::ProtocolError, 404, "Not Found"},
        {"server error", [](auto& s) { s.Reply("/fail", 500, "boom"); }, "/fail", HttpResult::ProtocolError, 500,
         "boom"},
        {"redirect", [](auto& s) {
             s.Reply("/old", 302, "", {{"Location", "/new"}});
             s.Reply("/new", 200, "moved");
         },
         "/old", HttpResult::Success, 200, "moved"},
        {"redirect loop", [](auto& s) { s.Reply("/loop", 302, "", {{"Location", "/loop"}}); }, "/loop",
         HttpResult::ConnectionError, 302, ""},
        {"closed mid reply", [](auto& s) { s.CloseMidReply("/cut", "partial", 1000); }, "/cut",
         HttpResult::ConnectionError, 200, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.script(server_);
        auto request = GetAndWait(c.path);
        EXPECT_EQ(request->Result(), c.result) << HttpResultName(request->Result()) << " " << request->Error();
        EXPECT_EQ(request->ResponseCode(), c.responseCode);
        EXPECT_EQ(request->Text(), c.text);
        // The error text is empty exactly when the result is Success.
        EXPECT_EQ(request->Error().empty(), c.result == HttpResult::Success) << request->Error();
    }
    EXPECT_EQ(client_.ActiveCount(), 0u);
}

TEST_F(HttpClientTest, ProtocolErrorNamesTheStatus) {
    // Nothing is scripted for this path, so the server answers 404.
    auto request = GetAndWait("/absent");
    EXPECT_EQ(request->Error(), "HTTP 404");
}

TEST_F(HttpClientTest, TlsAgainstAPlainServerFails) {
    server_.Reply("/ok", 200, "hello");
    // A full URL overrides the base address. The https scheme starts a TLS handshake that a plain
    // HTTP server cannot complete.
    auto request = GetAndWait("https://127.0.0.1:" + std::to_string(server_.Port()) + "/ok");
    EXPECT_EQ(request->Result(), HttpResult::ConnectionError);
}

TEST_F(HttpClientTest, CallbackRunsOnceInsideAPoll) {
    server_.Reply("/ok", 200, "hello");
    int calls = 0;
    std::string seenText;
    auto request = client_.Get("/ok", [&](HttpRequest& done) {
        ++calls;
        seenText = done.Text();
        EXPECT_TRUE(done.IsDone());
    });
    // Get() has returned and the callback has not run, because nothing has polled yet.
    EXPECT_EQ(calls, 0);
    ASSERT_TRUE(PumpUntil(client_, [&] { return calls > 0; }));
    // More polls after the end would show a callback that is run twice.
    for (int i = 0; i < 5; ++i) {
        client_.Poll();
    }
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seenText, "hello");
}

TEST_F(HttpClientTest, StalledReplyTimesOutOnTheClientClock) {
    server_.Stall("/stall");
    int calls = 0;
    auto request = client_.Get("/stall", [&](HttpRequest&) { ++calls; }, HttpRequestOptions{5.0});
    // Waits until the server has the request, so that the clock is moved while the reply is
    // outstanding.
    ASSERT_TRUE(PumpUntil(client_, [&] { return server_.RequestCount("/stall") == 1; }));

    nowSec_ = 4.9;
    client_.Poll();
    EXPECT_FALSE(request->IsDone());

    // The limit is inclusive: the request began at 0 and still runs at 4.9, but ends when the
    // clock reads exactly 5.0. Its callback runs in the same Poll().
    nowSec_ = 5.0;
    client_.Poll();
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->Result(), HttpResult::TimedOut);
    EXPECT_EQ(request->Error(), "Request timed out after 5 s");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(client_.ActiveCount(), 0u);
}

// Without a clock only curl's own wall-clock limit applies; the short limit keeps the test quick, and the
// pump waits on the socket rather than sleeping.
TEST(HttpClientWallClockTest, StalledReplyTimesOutInCurl) {
    LoopbackHttpServer server;
    server.Stall("/stall");
    // An empty function means that the client has no clock of its own to check.
    HttpClient client(HttpClient::RealSecondsFn{});
    // No base address is set here, so the full URL is needed.
    auto request = client.Get(server.Url("/stall"), {}, HttpRequestOptions{0.2});
    ASSERT_TRUE(PumpUntil(client, [&] { return request->IsDone(); }, 200));
    EXPECT_EQ(request->Result(), HttpResult::TimedOut);
    EXPECT_EQ(request->Error(), "Request timed out after 0.2 s");
}

TEST_F(HttpClientTest, ManyConcurrentRequestsEachEndOnce) {
    server_.Reply("/item", 200, "item");
    constexpr int kCount = 40;
    // Sized up front and captured by reference, while each callback takes its own index by value.
    // A count other than 1 therefore points to the request concerned.
    std::vector<int> calls(kCount, 0);
    std::vector<std::shared_ptr<HttpRequest>> requests;
    for (int i = 0; i < kCount; ++i) {
        // The query string tells the requests apart, but the server counts them all under "/item".
        requests.push_back(client_.Get("/item?i=" + std::to_string(i), [&calls, i](HttpRequest&) { ++calls[i]; }));
    }
    // Requests count as active from Get() on, before any poll.
    EXPECT_EQ(client_.ActiveCount(), static_cast<std::size_t>(kCount));
    ASSERT_TRUE(PumpUntil(client_, [&] { return client_.ActiveCount() == 0; }));
    // Gives a surplus callback one more chance to show up before the counts are checked.
    client_.Poll();
    for (int i = 0; i < kCount; ++i) {
        EXPECT_EQ(requests[i]->Result(), HttpResult::Success) << i << ": " << requests[i]->Error();
        EXPECT_EQ(calls[i], 1) << i;
    }
    EXPECT_EQ(server_.RequestCount("/item"), static_cast<std::size_t>(kCount));
}

TEST_F(HttpClientTest, ResponseAboveTheLimitFails) {
    client_.SetMaxResponseBytes(1024);
    // 4096 bytes against a limit of 1024 makes the request fail, and the body is dropped rather
    // than cut to size.
    server_.Reply("/big", 200, std::string(4096, 'x'));
    auto request = GetAndWait("/big");
    EXPECT_EQ(request->Result(), HttpResult::ConnectionError);
    EXPECT_EQ(request->Error(), "Response larger than 1024 bytes");
    EXPECT_TRUE(request->Text().empty());
}

TEST_F(HttpClientTest, AbortEndsTheRequestAndDropsItsCallback) {
    server_.Stall("/stall");
    int calls = 0;
    auto request = client_.Get("/stall", [&](HttpRequest&) { ++calls; });
    ASSERT_TRUE(PumpUntil(client_, [&] { return server_.RequestCount("/stall") == 1; }));
    // Takes effect at once, without a poll: the request is done and no longer active, and its
    // callback is discarded.
    request->Abort();
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Result(), HttpResult::ConnectionError);
    EXPECT_EQ(request->Error(), "Request aborted");
    EXPECT_EQ(client_.ActiveCount(), 0u);
    client_.Poll();
    EXPECT_EQ(calls, 0);
    request->Abort();  // harmless once done
}

TEST_F(HttpClientTest, AbortAfterTheEndDropsAQueuedCallback) {
    int calls = 0;
    // An empty URL fails inside Get(), which leaves the callback queued for the next Poll().
    // Aborting before that poll removes it.
    auto request = client_.Get("", [&](HttpRequest&) { ++calls; });
    ASSERT_TRUE(request->IsDone());
    request->Abort();
    client_.Poll();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(request->Result(), HttpResult::ConnectionError);  // the result stays
}

TEST_F(HttpClientTest, UnusableAddressFailsAtOnceAndCallsBackInTheNextPoll) {
    // Without a base address a relative URL cannot be resolved. The request fails inside Get(),
    // yet the callback waits for Poll(), so the caller already holds the request when it runs.
    client_.SetBaseAddress("");
    int calls = 0;
    auto request = client_.Get("relative/path", [&](HttpRequest&) { ++calls; });
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Result(), HttpResult::ConnectionError);
    EXPECT_NE(request->Error().find("relative/path"), std::string::npos) << request->Error();
    EXPECT_EQ(calls, 0);
    client_.Poll();
    EXPECT_EQ(calls, 1);
}

TEST_F(HttpClientTest, ThrowingCallbackIsLoggedAndOthersStillRun) {
    LogCapture capture;
    server_.Reply("/ok", 200, "hello");
    int otherCalls = 0;
    // The exception must not leave Poll(), or it would end the test and keep the other callback
    // from running. It is logged at Exception level instead.
    client_.Get("/ok", [](HttpRequest&) { throw std::runtime_error("bad handler"); });
    client_.Get("/ok", [&](HttpRequest&) { ++otherCalls; });
    ASSERT_TRUE(PumpUntil(client_, [&] { return otherCalls == 1; }));
    EXPECT_TRUE(capture.ContainsFragment("bad handler"));
    EXPECT_EQ(capture.Texts(LogLevel::Exception).size(), 1u);
}

TEST_F(HttpClientTest, CallbackMayStartTheNextRequest) {
    server_.Reply("/first", 200, "1");
    server_.Reply("/second", 200, "2");
    std::shared_ptr<HttpRequest> second;
    // Get() is called here from inside Poll(), so the client must accept new requests while it is
    // running callbacks.
    client_.Get("/first", [&](HttpRequest&) { second = client_.Get("/second"); });
    // second stays null until the first callback has run, so it is checked before use.
    ASSERT_TRUE(PumpUntil(client_, [&] { return second && second->IsDone(); }));
    EXPECT_EQ(second->Text(), "2");
}

TEST(HttpClientLifetimeTest, DestroyingTheClientAbortsRunningRequests) {
    LoopbackHttpServer server;
    server.Stall("/stall");
    int calls = 0;
    std::shared_ptr<HttpRequest> request;
    {
        // Destroyed at the end of this scope while the reply is still outstanding. The request
        // lives on through the shared pointer outside and must already carry its final result.
        HttpClient client(HttpClient::RealSecondsFn{});
        request = client.Get(server.Url("/stall"), [&](HttpRequest&) { ++calls; });
        ASSERT_TRUE(PumpUntil(client, [&] { return server.RequestCount("/stall") == 1; }));
    }
    EXPECT_EQ(request->Result(), HttpResult::ConnectionError);
    EXPECT_EQ(request->Error(), "Request aborted");
    // Destruction ends the request as an abort does, without running the callback.
    EXPECT_EQ(calls, 0);
    request->Abort();  // the client is gone: must not touch it
}

struct ResolveCase {
    std::string base;
    std::string url;
    bool ok;
    // Read for successful cases; the others check for an error text instead.
    std::string expected;
};

TEST(HttpClientResolveTest, ResolvesAgainstTheBaseAddress) {
    // With base path "/api/" a relative URL is appended, while without the final slash "api"
    // counts as the last segment and is replaced by "items". A leading slash replaces the whole
    // path, and a full http or https URL ignores the base. Other schemes, blank URLs and an
    // unusable base are refused.
    const std::vector<ResolveCase> cases = {
        {"http://h:8080/api/", "items", true, "http://h:8080/api/items"},
        {"http://h:8080/api/", "/getconfig/pubvendors", true, "http://h:8080/getconfig/pubvendors"},
        {"http://h:8080/api", "items", true, "http://h:8080/items"},
        {"http://h:8080/", "https://other.example/x?y=1", true, "https://other.example/x?y=1"},
        {"", "https://host.example/terms.md", true, "https://host.example/terms.md"},
        {"", "relative", false, ""},
        {"", "   ", false, ""},
        {"", "ftp://host.example/file", false, ""},
        {"http://h/", "file:///etc/passwd", false, ""},
        {"not a url", "items", false, ""},
    };
    HttpClient client(HttpClient::RealSecondsFn{});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.base + " + " + c.url);
        // One client serves all cases, so the base is set anew each time, even to an empty one. An
        // unusable base shows up in ResolveUrl(), not here.
        client.SetBaseAddress(c.base);
        std::string resolved;
        std::string error;
        EXPECT_EQ(client.ResolveUrl(c.url, resolved, error), c.ok) << error;
        if (c.ok) {
            EXPECT_EQ(resolved, c.expected);
        } else {
            EXPECT_FALSE(error.empty());
        }
    }
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

// The runtime's client steps itself in FrameBegin and reads the runtime's (virtual) clock.
class HttpClientRuntimeTest : public ::testing::Test {
protected:
    HttpClientRuntimeTest() { client_.SetBaseAddress(server_.BaseUrl()); }

    // Like PumpUntil, but a frame takes the place of the direct Poll(), so each round also
    // advances the virtual clock.
    bool StepUntil(const std::function<bool()>& done) {
        for (int round = 0; round < 400 && !done(); ++round) {
            client_.WaitForActivity(25);
            runtime_.Step();
        }
        return done();
    }

    TestSupport::LoopbackHttpServer server_;
    // Declared before client_, so the runtime exists when Instance() is called.
    Runtime runtime_;
    HttpClient& client_ = HttpClient::Instance();
};

TEST_F(HttpClientRuntimeTest, FramesPollTheClient) {
    server_.Reply("/ok", 200, "hello");
    int calls = 0;
    auto request = client_.Get("/ok", [&](HttpRequest&) { ++calls; });
    ASSERT_TRUE(StepUntil([&] { return calls > 0; }));
    EXPECT_EQ(request->Text(), "hello");
    // Further frames keep polling the client and must not run the callback again.
    runtime_.StepFrames(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(HttpClientRuntimeTest, StalledReplyTimesOutWhenTheVirtualClockPassesTheLimit) {
    server_.Stall("/stall");
    auto request = client_.Get("/stall", {}, HttpRequestOptions{7.0});
    ASSERT_TRUE(StepUntil([&] { return server_.RequestCount("/stall") == 1; }));
    // The frames spent in StepUntil after the request began count towards the limit of 7, and 6.5
    // leaves half a second for them. One more second then passes the limit for certain.
    runtime_.StepSeconds(6.5);
    EXPECT_FALSE(request->IsDone());
    runtime_.StepSeconds(1.0);
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->Result(), HttpResult::TimedOut);
}

}  // namespace
}  // namespace Engine
