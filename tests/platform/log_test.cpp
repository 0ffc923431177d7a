/*
 * Checks that a LogCapture collects messages while it is in scope. Captures nest, with the newest
 * receiving the messages until it is destroyed, and logging from several threads at once loses or
 * mixes nothing.
 */
#include "platform/log.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

using namespace tabula;

namespace {

TEST(Log, ACaptureTakesEveryMessageAndTheInnermostOneWins) {
    LogCapture outer;
    log_info("Save file was not found");
    {
        LogCapture inner;
        log_debug("detail");
        log_error("broken");
        ASSERT_EQ(inner.entries().size(), 2u);
        EXPECT_EQ(inner.entries()[0].level, LogLevel::Debug);  // below the stderr threshold, still captured
        EXPECT_EQ(inner.entries()[1].message, "broken");
    }
    log_warning("after");
    // The two entries are the messages logged before and after the inner scope.
    EXPECT_EQ(outer.count(""), 2u);
    EXPECT_TRUE(outer.contains("Save file was not found"));
    EXPECT_FALSE(outer.contains("broken"));
    outer.clear();
    EXPECT_EQ(outer.count(""), 0u);
}

TEST(Log, MessagesFromSeveralThreadsStayWhole) {
    LogCapture log;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 500; ++i) log_info("thread " + std::to_string(t) + " line " + std::to_string(i));
        });
    // All threads must finish before counting, since only then are the 4 * 500 = 2000 messages
    // complete.
    for (std::thread& th : threads) th.join();
    EXPECT_EQ(log.count("thread "), 2000u);
    EXPECT_EQ(log.count("thread 3 line 499"), 1u);
}

}  // namespace
