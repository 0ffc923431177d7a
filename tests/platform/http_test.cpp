/*
 * Runs two HttpClient implementations through the same coroutine: fetch sends a request, is
 * suspended while the test ticks a TaskRunner, then copies the result into an Outcome for the test
 * to compare. CurlHttpClient talks to a LoopbackServer, whose counters show what reached the
 * network; FakeHttpClient answers from a table and is stepped by hand with advance. The URL filter
 * is tested on its own.
 */
#include "platform/http.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "loopback_server.h"
#include "platform/tasks.h"

using namespace tabula;
using namespace std::chrono_literals;

namespace {

using testnet::LoopbackServer;
using testnet::Route;

const char* const kVersionDocument = R"({"CurrentVersionOnStore_Corvel":"1.5","GameLink_Corvel":"https://store.test/g"})";

// The answers of the table below.
void serve_the_cases(LoopbackServer& server) {
    server.set("/version.json", Route::ok(kVersionDocument));
    server.set("/redirect", Route::redirect("/version.json"));
    server.set("/to-file", Route::redirect("file:///etc/passwd"));
    server.set("/big", Route::oversized(5000));
    server.set("/garbage", Route::garbage());
    server.set("/closed", Route::closed());
    server.set("/hang", Route::stall());
}

// The defaults describe a request that never ended, so a task that was not resumed cannot pass for
// a finished one.
struct Outcome {
    HttpState state = HttpState::InProgress;
    long status = 0;
    std::string body;
    std::string error;
    bool resumed = false;
};

// What a game task does: send, wait through the frame loop, read the result on the main thread.
Task fetch(HttpClient& http, std::string url, Outcome* out) {
    // The coroutine frame owns url, but http and out refer to the caller's objects, which must
    // stay alive for as long as the task can be resumed.
    HttpRequest req = http.get(std::move(url));
    co_await req.until_done();
    out->resumed = true;
    out->state = req.state();
    out->status = req.status_code();
    out->body = req.body();
    out->error = req.error();
}

TEST(Http, TheRealClientFetchesFromALoopbackServer) {
    LoopbackServer server;
    serve_the_cases(server);
    HttpOptions options;
    // Well under the 10 s deadline of the loop below, so /hang ends by the client's own timeout.
    // The body limit of 1000 is what the 5000 of /big runs into.
    options.total_timeout = 1500ms;
    options.max_body_bytes = 1000;
    CurlHttpClient http(options);
    TaskRunner runner;

    // Status 0 means that no HTTP status was obtained. A 404 keeps its body, /to-file stops at its
    // 302 because the target is not HTTP, and /big keeps its 200 while its partial body is
    // dropped.
    struct Case {
        std::string url;
        HttpState state;
        long status;
        std::string body;
    } cases[] = {
        {server.url("/version.json"), HttpState::Success, 200, kVersionDocument},
        {server.url("/redirect"), HttpState::Success, 200, kVersionDocument},
        {server.url("/no-such-document"), HttpState::ProtocolError, 404, "not found"},
        {server.url("/to-file"), HttpState::ProtocolError, 302, ""},
        {server.url("/garbage"), HttpState::ProtocolError, 0, ""},
        {server.url("/closed"), HttpState::ProtocolError, 0, ""},
        {server.url("/big"), HttpState::DataError, 200, ""},
        {server.url("/hang"), HttpState::ConnectionError, 0, ""},
        {"http://127.0.0.1:" + std::to_string(LoopbackServer::closed_port()) + "/x", HttpState::ConnectionError, 0, ""},
        {"file:///etc/passwd", HttpState::ConnectionError, 0, ""},
        {"ftp://127.0.0.1/x", HttpState::ConnectionError, 0, ""},
    };
    // Sized once before the tasks start, since each holds a pointer to its element and growing the
    // vector could move them.
    std::vector<Outcome> got(std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) runner.start(fetch(http, cases[i].url, &got[i]));

    // Bounds the loop, so a request that never ends shows up as a failed resumed check and not as
    // a hung test.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (runner.size() > 0 && std::chrono::steady_clock::now() < deadline) {
        runner.tick(0.001);
        std::this_thread::sleep_for(1ms);
    }
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].url);
        EXPECT_TRUE(got[i].resumed);
        // Comparing names gives a readable failure message; the std::string on one side makes it
        // compare text, not pointers.
        EXPECT_EQ(http_state_name(got[i].state), std::string(http_state_name(cases[i].state))) << got[i].error;
        EXPECT_EQ(got[i].status, cases[i].status);
        EXPECT_EQ(got[i].body, cases[i].body);
        EXPECT_EQ(got[i].error.empty(), cases[i].state == HttpState::Success) << got[i].error;
    }
    // Eight rows ask this server, and /redirect adds a second hop, which makes 9. The closed port,
    // file: and ftp: rows add none.
    EXPECT_EQ(server.connections(), 9);  // refused URLs never reached the network (to-file: one hop only)
    EXPECT_EQ(server.requests("/version.json"), 2);  // once asked, once redirected to
    EXPECT_EQ(server.requests("/to-file"), 1);
}

TEST(Http, DestroyingTheClientCancelsWhatIsUnfinished) {
    LoopbackServer server;
    server.set("/hang", Route::stall());
    // Declared outside the block so that the handle outlives the client and can still be read
    // after it is gone.
    HttpRequest req;
    {
        CurlHttpClient http;
        // The wait that follows lets the connection reach the server first, so the destructor
        // meets a transfer already under way.
        req = http.get(server.url("/hang"));
        while (server.connections() == 0) std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(req.state(), HttpState::ConnectionError);
    EXPECT_EQ(req.error(), "cancelled");
}

TEST(Http, TheFakeAnswersFromItsTableAfterItsDelay) {
    FakeHttpClient http;
    http.set_body("https://files.test/news_EN.json", R"({"News_1_Txt":"Hello"})");
    http.set_failure("https://files.test/news_RU.json", HttpState::ProtocolError, 404);
    http.set_delay_ticks(2);
    TaskRunner runner;
    Outcome en, ru, es, bad;
    runner.start(fetch(http, "https://files.test/news_EN.json", &en));
    runner.start(fetch(http, "https://files.test/news_RU.json", &ru));
    // This address has no entry in the table, which the fake reports as a ConnectionError.
    runner.start(fetch(http, "https://files.test/news_ES.json", &es));
    runner.start(fetch(http, "javascript:alert(1)", &bad));

    // The fake moves first and the runner second, so a request finished by this step can be seen
    // by its task in the same round.
    http.advance();
    runner.tick(0.016);
    EXPECT_FALSE(en.resumed);  // still in progress after one step
    http.advance();
    runner.tick(0.016);
    EXPECT_TRUE(en.resumed && ru.resumed && es.resumed && bad.resumed);
    EXPECT_EQ(en.state, HttpState::Success);
    EXPECT_EQ(en.body, R"({"News_1_Txt":"Hello"})");
    EXPECT_EQ(ru.state, HttpState::ProtocolError);
    EXPECT_EQ(ru.status, 404);
    EXPECT_EQ(es.state, HttpState::ConnectionError);
    EXPECT_EQ(bad.state, HttpState::ConnectionError);
    // The unlisted and the refused address are recorded too, not just the two that have answers.
    EXPECT_EQ(http.requested().size(), 4u);
}

TEST(Http, OnlyAbsoluteHttpAndHttpsUrlsAreFetched) {
    struct Case {
        const char* url;
        bool ok;
    } cases[] = {
        {"http://a.test/x", true},    {"HTTPS://a.test", true},       {"https://a.test:8443/p?q=1", true},
        {"https://", false},          {"https:///path", false},        {"file:///etc/passwd", false},
        {"ftp://a.test/", false},     {"a.test/x", false},             {"javascript:alert(1)", false},
        {"http://a .test/", false},   {"http://a.test/\nX-Bad: 1", false}, {"", false},
    };
    // The scheme is matched without regard to case and a host must follow it. A space or line
    // break is refused, even after a valid host.
    for (const Case& c : cases) EXPECT_EQ(is_http_url(c.url), c.ok) << c.url;
}

}  // namespace
