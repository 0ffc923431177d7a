// Files of the persistent data folder: folders, existence, deletion, whole-file read and atomic
// whole-file replace. Every operation returns a defined result; none throws.
//
// replace_file(path, bytes) writes path + ".tmp" in the same folder, flushes it to disk (fsync),
// renames it over path and flushes the folder. A write that fails or is interrupted at any point
// leaves the old file whole; a leftover temporary file from an interrupted write is overwritten by
// the next replace and is never read as the file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace tabula::files {

// The outcome of an operation: ok, or a message naming the path and the reason.
struct Status {
    bool ok = true;
    std::string error;
    explicit operator bool() const noexcept { return ok; }
    static Status failure(std::string message) { return Status{false, std::move(message)}; }
};

struct ReadResult {
    bool ok = false;
    std::string data;
    std::string error;
    explicit operator bool() const noexcept { return ok; }
};

bool exists(std::string_view path);  // a file or a folder
bool is_file(std::string_view path);
bool is_directory(std::string_view path);

// Creates the folder and every missing parent; ok when it already exists.
Status create_directories(std::string_view path);
// Deletes a file; ok when it did not exist (the goal, no file, holds).
Status remove_file(std::string_view path);

// The whole file. A file that is missing (also one that vanished after exists() said yes), a
// folder, an unreadable file or one larger than max_bytes gives ok = false and a message.
inline constexpr std::size_t kDefaultMaxRead = std::size_t{256} << 20;
ReadResult read_file(std::string_view path, std::size_t max_bytes = kDefaultMaxRead);
// The first max_bytes of the file (all of it when it is shorter), and in size the file's whole size.
ReadResult read_head(std::string_view path, std::size_t max_bytes, std::uint64_t& size);

// Creates path or replaces its whole content, atomically (see above).
Status replace_file(std::string_view path, std::string_view data);

// The folder joined with a plain file name, with exactly one '/' between them. Empty when the name
// could leave the folder or is no plain name: empty, "." or "..", containing '/', '\\' or NUL, or
// holding ".." anywhere. Game code builds save-file names from numbers; every such name goes
// through here.
std::string join_name(std::string_view folder, std::string_view name);
bool is_plain_name(std::string_view name);

// Test hook: called at each step of replace_file with the step's name ("open", "write", "sync",
// "rename", "sync-folder"); returning false makes that step fail. For "write" the hook runs after half
// of the data is written, so a failure there leaves a half-written temporary file. With
// leave_temporary set the failure is treated as a crash: the temporary file stays behind.
struct ReplaceFault {
    std::function<bool(std::string_view step)> allow;
    bool leave_temporary = false;
};
void set_replace_fault_for_tests(ReplaceFault fault);  // an empty fault (default) turns it off

}  // namespace tabula::files
