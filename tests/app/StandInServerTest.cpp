#include "app/StandInServer.h"
#include "engine/net/HttpClient.h"
#include "support/LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// One Settle() brings every answer of the stand-in in, so the frame an answer lands in never depends on the
// machine; a request that goes elsewhere does not hold it for long.
TEST(StandInServerTest, OneSettleBringsEveryAnswerInAndLetsOtherRequestsRun) {
    App::StandInServer server(
        std::map<std::string, std::string>{{"/getconfig/pubvendors", "{\"is_request_in_eea_or_unknown\":true}"}});
    ASSERT_TRUE(server.Listening());
    Engine::HttpClient client(Engine::HttpClient::RealSecondsFn{});
    client.SetBaseAddress(server.BaseUrl());

    struct Case {
        const char* url;
        long code;
        const char* text;
    };
    const std::vector<Case> cases = {
        {"/getconfig/pubvendors", 200, "{\"is_request_in_eea_or_unknown\":true}"},
        {"/getconfig/pubvendors?x=1", 200, "{\"is_request_in_eea_or_unknown\":true}"},
        {"/missing", 404, ""},
    };
    std::vector<std::shared_ptr<Engine::HttpRequest>> requests;
    // All requests are started before the one Settle, so it has several answers to bring in at
    // once.
    for (const Case& c : cases) {
        requests.push_back(client.Get(c.url));
    }
    server.Settle(client);
    for (size_t i = 0; i < cases.size(); ++i) {
        ASSERT_TRUE(requests[i]->IsDone()) << cases[i].url;
        EXPECT_EQ(requests[i]->ResponseCode(), cases[i].code) << cases[i].url;
        EXPECT_EQ(requests[i]->Text(), cases[i].text) << cases[i].url;
    }
    // The log keeps the bare path: /getconfig/pubvendors?x=1 is recorded without its query, and a
    // path answered with 404 is recorded too.
    EXPECT_EQ(server.Requests(),
              (std::vector<std::string>{"/getconfig/pubvendors", "/getconfig/pubvendors", "/missing"}));

    TestSupport::LoopbackHttpServer elsewhere;
    elsewhere.Stall("/slow");
    auto stalled = client.Get(elsewhere.Url("/slow"));
    server.Settle(client);
    EXPECT_FALSE(stalled->IsDone()) << "Settle returns while a request elsewhere still runs";
}

}  // namespace
