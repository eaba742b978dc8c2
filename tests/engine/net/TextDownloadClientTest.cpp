/*
 * Drives an asynchronous text download client against a loopback HTTP server, then checks its byte
 * decoding separately. A download starts with DownloadStringAsync, and its result reaches the
 * registered handlers while the shared HttpClient is being polled, so each test that awaits a
 * result has to pump that client. The fixture gives relative paths a base address, while the
 * lifetime test builds its own objects to control when they are destroyed. The decode cases need
 * neither server nor polling.
 */
#include "engine/net/TextDownloadClient.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/net/HttpClient.h"
#include "support/LoopbackHttpServer.h"

namespace Engine {
namespace {

using TestSupport::LoopbackHttpServer;

class TextDownloadClientTest : public ::testing::Test {
protected:
    TextDownloadClientTest() : http_(HttpClient::RealSecondsFn{}), client_(http_) { http_.SetBaseAddress(server_.BaseUrl()); }

    // Waits for activity and polls until the condition holds or 400 rounds have passed, so a lost
    // completion fails the test instead of hanging it. The condition runs repeatedly and once more
    // at the end, so it must have no side effects.
    bool Pump(const std::function<bool()>& done) {
        for (int round = 0; round < 400 && !done(); ++round) {
            http_.WaitForActivity(25);
            http_.Poll();
        }
        return done();
    }

    // Declaration order matters: client_ is built on http_, and members are destroyed in reverse,
    // so client_ goes first.
    LoopbackHttpServer server_;
    HttpClient http_;
    TextDownloadClient client_;
};

TEST_F(TextDownloadClientTest, DeliversTheDecodedTextToItsHandler) {
    // The body starts with the UTF-8 byte-order mark EF BB BF, which the delivered text must lack.
    server_.Reply("/getconfig/pubvendors", 200, "\xEF\xBB\xBF{\"is_request_in_eea_or_unknown\":true}");
    std::vector<TextDownloadResult> results;
    TextDownloadClient* sender = nullptr;
    client_.AddCompletedHandler([&](TextDownloadClient& from, const TextDownloadResult& result) {
        sender = &from;
        results.push_back(result);
        // The client must already be idle when its handlers run.
        EXPECT_FALSE(from.IsBusy());
    });
    client_.DownloadStringAsync("/getconfig/pubvendors");
    EXPECT_TRUE(client_.IsBusy());
    ASSERT_TRUE(Pump([&] { return !results.empty(); }));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(sender, &client_);
    EXPECT_FALSE(results[0].HasError());
    EXPECT_EQ(results[0].text, "{\"is_request_in_eea_or_unknown\":true}");
    EXPECT_EQ(results[0].responseCode, 200);
}

TEST_F(TextDownloadClientTest, ReportsAFailedDownloadAsAnError) {
    std::vector<TextDownloadResult> results;
    client_.AddCompletedHandler([&](TextDownloadClient&, const TextDownloadResult& result) { results.push_back(result); });
    // No reply is registered for this path, so the server's 404 has to come back through the
    // handler as an error.
    client_.DownloadStringAsync("/missing");
    ASSERT_TRUE(Pump([&] { return !results.empty(); }));
    EXPECT_TRUE(results[0].HasError());
    EXPECT_EQ(results[0].error, "HTTP 404");
    EXPECT_EQ(results[0].result, HttpResult::ProtocolError);
    EXPECT_TRUE(results[0].text.empty());
}

TEST_F(TextDownloadClientTest, DetachedHandlerIsNotCalled) {
    server_.Reply("/ok", 200, "text");
    int detachedCalls = 0;
    int keptCalls = 0;
    const int detached = client_.AddCompletedHandler([&](TextDownloadClient&, const TextDownloadResult&) { ++detachedCalls; });
    client_.AddCompletedHandler([&](TextDownloadClient&, const TextDownloadResult&) { ++keptCalls; });
    client_.DownloadStringAsync("/ok");
    // Removal comes after the start but before the first poll, so the handler list must be read at
    // dispatch, not at the start.
    client_.RemoveCompletedHandler(detached);
    ASSERT_TRUE(Pump([&] { return keptCalls > 0; }));
    EXPECT_EQ(detachedCalls, 0);
}

TEST_F(TextDownloadClientTest, HandlerMayDetachAnotherDuringTheDispatch) {
    server_.Reply("/ok", 200, "text");
    int secondCalls = 0;
    // Captured by reference because the id exists only after the second registration; the first
    // handler reads it during dispatch.
    int second = 0;
    client_.AddCompletedHandler([&](TextDownloadClient& from, const TextDownloadResult&) { from.RemoveCompletedHandler(second); });
    second = client_.AddCompletedHandler([&](TextDownloadClient&, const TextDownloadResult&) { ++secondCalls; });
    client_.DownloadStringAsync("/ok");
    ASSERT_TRUE(Pump([&] { return !client_.IsBusy(); }));
    EXPECT_EQ(secondCalls, 0);
}

TEST_F(TextDownloadClientTest, RefusesABadAddressAndASecondDownload) {
    EXPECT_THROW(client_.DownloadStringAsync("ftp://host.example/file"), std::invalid_argument);
    EXPECT_FALSE(client_.IsBusy());
    // A stalled reply keeps the first download pending, so the second call is certain to meet a
    // busy client.
    server_.Stall("/stall");
    client_.DownloadStringAsync("/stall");
    EXPECT_THROW(client_.DownloadStringAsync("/stall"), std::logic_error);
}

TEST(TextDownloadClientLifetimeTest, DestroyingTheClientAbandonsItsDownload) {
    LoopbackHttpServer server;
    server.Reply("/ok", 200, "text");
    HttpClient http(HttpClient::RealSecondsFn{});
    int calls = 0;
    {
        TextDownloadClient client(http);
        client.AddCompletedHandler([&](TextDownloadClient&, const TextDownloadResult&) { ++calls; });
        client.DownloadStringAsync(server.Url("/ok"));
    }
    for (int round = 0; round < 400 && http.ActiveCount() > 0; ++round) {
        http.WaitForActivity(25);
        http.Poll();
    }
    // One more poll gives a completion still waiting for delivery its chance to show up in the
    // count.
    http.Poll();
    EXPECT_EQ(calls, 0);
}

struct DecodeCase {
    const char* name;
    std::string bytes;
    TextEncoding encoding;
    std::string text;
};

// Each byte of a malformed sequence becomes its own U+FFFD: C0 AF gives two, ED A0 80 gives three.
// Latin-1 bytes are re-encoded as UTF-8, so E9 becomes C3 A9. Literals are split after some hex
// escapes because a following letter such as e or b would be read as another hex digit.
TEST(TextDownloadClientDecodeTest, DecodesBytesByEncoding) {
    const std::string replacement = "\xEF\xBF\xBD";
    const std::vector<DecodeCase> cases = {
        {"ascii", "plain", TextEncoding::Utf8, "plain"},
        {"byte-order mark dropped", "\xEF\xBB\xBFok", TextEncoding::Utf8, "ok"},
        {"multi-byte kept", "T\xC3\xBCrk\xC3\xA7" "e \xF0\x9F\x8E\xAF", TextEncoding::Utf8,
         "T\xC3\xBCrk\xC3\xA7" "e \xF0\x9F\x8E\xAF"},
        {"stray byte", "a\xFF" "b", TextEncoding::Utf8, "a" + replacement + "b"},
        {"overlong", "\xC0\xAF", TextEncoding::Utf8, replacement + replacement},
        {"surrogate", "\xED\xA0\x80", TextEncoding::Utf8, replacement + replacement + replacement},
        {"truncated", "ok\xE2\x82", TextEncoding::Utf8, "ok" + replacement + replacement},
        {"latin-1", "caf\xE9", TextEncoding::Latin1, "caf\xC3\xA9"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextDownloadClient::Decode(c.bytes, c.encoding), c.text) << c.name;
    }
}

}  // namespace
}  // namespace Engine
