// The debug log: one line per message, to stderr, or into a capture that tests read.
//
// Thread-safe: the HTTP worker and the main thread may log at once; each message stays one line.
// A LogCapture, while it lives, takes every message (of every level) into memory instead of stderr;
// captures nest, the innermost one receives.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tabula {

enum class LogLevel { Debug, Info, Warning, Error };

// Writes one message. Messages below the stderr threshold (Info by default) are dropped unless a
// capture is active.
void log(LogLevel level, std::string_view message);
inline void log_debug(std::string_view message) { log(LogLevel::Debug, message); }
inline void log_info(std::string_view message) { log(LogLevel::Info, message); }
inline void log_warning(std::string_view message) { log(LogLevel::Warning, message); }
inline void log_error(std::string_view message) { log(LogLevel::Error, message); }

void set_log_threshold(LogLevel level);
const char* log_level_name(LogLevel level);

struct LogEntry {
    LogLevel level;
    std::string message;
};

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> entries() const;
    // Messages that contain the text.
    std::size_t count(std::string_view text) const;
    bool contains(std::string_view text) const { return count(text) > 0; }
    void clear();

private:
    friend void log(LogLevel, std::string_view);
    LogCapture* outer_;
    std::vector<LogEntry> entries_;  // guarded by the log's mutex
};

}  // namespace tabula
