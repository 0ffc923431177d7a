#include "platform/http.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "platform/tasks.h"

using namespace tabula;
using namespace std::chrono_literals;

namespace {

// A tiny HTTP server on 127.0.0.1 for the tests, one thread per connection. It stops by itself
// when the test ends (destructor) or after its time limit.
class LoopbackServer {
public:
    LoopbackServer() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = 0;
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(fd_, 16);
        socklen_t len = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        accept_thread_ = std::thread([this] { accept_loop(); });
    }
    ~LoopbackServer() {
        stop_ = true;
        accept_thread_.join();
        for (std::thread& t : workers_) t.join();
        ::close(fd_);
    }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    int connections() const { return connections_; }

private:
    void accept_loop() {
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (!stop_ && std::chrono::steady_clock::now() < deadline) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0) continue;
            const int c = ::accept(fd_, nullptr, nullptr);
            if (c < 0) continue;
            ++connections_;
            workers_.emplace_back([this, c] { serve(c); });
        }
    }

    void serve(int c) {
        std::string req;
        char buf[2048];
        while (req.find("\r\n\r\n") == std::string::npos && req.size() < 65536) {
            pollfd p{c, POLLIN, 0};
            if (::poll(&p, 1, 2000) <= 0) break;
            const ssize_t n = ::read(c, buf, sizeof buf);
            if (n <= 0) break;
            req.append(buf, static_cast<std::size_t>(n));
        }
        const std::size_t sp1 = req.find(' '), sp2 = req.find(' ', sp1 + 1);
        const std::string path = sp1 == std::string::npos ? "" : req.substr(sp1 + 1, sp2 - sp1 - 1);
        std::string out;
        if (path == "/version.json") {
            out = answer("200 OK", R"({"CurrentVersionOnStore_Corvel":"1.5","GameLink_Corvel":"https://store.test/g"})");
        } else if (path == "/redirect") {
            out = "HTTP/1.1 302 Found\r\nLocation: /version.json\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        } else if (path == "/to-file") {
            out = "HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        } else if (path == "/big") {
            out = answer("200 OK", std::string(5000, 'b'));
        } else if (path == "/garbage") {
            out = "this is no http\r\n\r\n";
        } else if (path == "/hang") {
            while (!stop_) std::this_thread::sleep_for(10ms);  // never answers
        } else {
            out = answer("404 Not Found", "nope");
        }
        std::size_t sent = 0;
        while (sent < out.size()) {
            const ssize_t n = ::send(c, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) break;
            sent += static_cast<std::size_t>(n);
        }
        ::close(c);
    }

    static std::string answer(const char* status, const std::string& body) {
        return std::string("HTTP/1.1 ") + status + "\r\nContent-Type: application/json\r\nContent-Length: " +
               std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    }

    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> connections_{0};
    std::thread accept_thread_;
    std::vector<std::thread> workers_;  // touched by the accept thread only until it is joined
};

struct Outcome {
    HttpState state = HttpState::InProgress;
    long status = 0;
    std::string body;
    std::string error;
    bool resumed = false;
};

// What a game task does: send, wait through the frame loop, read the result on the main thread.
Task fetch(HttpClient& http, std::string url, Outcome* out) {
    HttpRequest req = http.get(std::move(url));
    co_await req.until_done();
    out->resumed = true;
    out->state = req.state();
    out->status = req.status_code();
    out->body = req.body();
    out->error = req.error();
}

int closed_port() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    ::close(fd);  // nothing listens there now
    return ntohs(a.sin_port);
}

TEST(Http, TheRealClientFetchesFromALoopbackServer) {
    LoopbackServer server;
    HttpOptions options;
    options.total_timeout = 1500ms;
    options.max_body_bytes = 1000;
    CurlHttpClient http(options);
    TaskRunner runner;

    struct Case {
        std::string url;
        HttpState state;
        long status;
        std::string body;
    } cases[] = {
        {server.url("/version.json"), HttpState::Success, 200,
         R"({"CurrentVersionOnStore_Corvel":"1.5","GameLink_Corvel":"https://store.test/g"})"},
        {server.url("/redirect"), HttpState::Success, 200,
         R"({"CurrentVersionOnStore_Corvel":"1.5","GameLink_Corvel":"https://store.test/g"})"},
        {server.url("/no-such-document"), HttpState::ProtocolError, 404, "nope"},
        {server.url("/to-file"), HttpState::ProtocolError, 302, ""},
        {server.url("/garbage"), HttpState::ProtocolError, 0, ""},
        {server.url("/big"), HttpState::DataError, 200, ""},
        {server.url("/hang"), HttpState::ConnectionError, 0, ""},
        {"http://127.0.0.1:" + std::to_string(closed_port()) + "/x", HttpState::ConnectionError, 0, ""},
        {"file:///etc/passwd", HttpState::ConnectionError, 0, ""},
        {"ftp://127.0.0.1/x", HttpState::ConnectionError, 0, ""},
    };
    std::vector<Outcome> got(std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) runner.start(fetch(http, cases[i].url, &got[i]));

    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (runner.size() > 0 && std::chrono::steady_clock::now() < deadline) {
        runner.tick(0.001);
        std::this_thread::sleep_for(1ms);
    }
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].url);
        EXPECT_TRUE(got[i].resumed);
        EXPECT_EQ(http_state_name(got[i].state), std::string(http_state_name(cases[i].state))) << got[i].error;
        EXPECT_EQ(got[i].status, cases[i].status);
        EXPECT_EQ(got[i].body, cases[i].body);
        EXPECT_EQ(got[i].error.empty(), cases[i].state == HttpState::Success) << got[i].error;
    }
    EXPECT_EQ(server.connections(), 8);  // refused URLs never reached the network (to-file: one hop only)
}

TEST(Http, DestroyingTheClientCancelsWhatIsUnfinished) {
    LoopbackServer server;
    HttpRequest req;
    {
        CurlHttpClient http;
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
    runner.start(fetch(http, "https://files.test/news_ES.json", &es));
    runner.start(fetch(http, "javascript:alert(1)", &bad));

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
    for (const Case& c : cases) EXPECT_EQ(is_http_url(c.url), c.ok) << c.url;
}

}  // namespace
