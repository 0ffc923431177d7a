/*
 * Wraps POSIX file calls so that failures come back as text in a Status or ReadResult. Both kinds
 * of read share one routine that caps the bytes taken. A replacement writes a temporary file
 * beside the target, flushes it, renames it into place and then flushes the folder; that order is
 * what keeps the old content intact until the new is complete. A fault hook shared by the whole
 * process can make the steps of a replacement fail.
 */
#include "platform/files.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <mutex>
#include <new>

namespace tabula::files {
namespace {

std::string str(std::string_view s) { return std::string(s); }

std::string failure_text(std::string_view what, std::string_view path, int err) {
    return str(what) + " " + str(path) + ": " + std::strerror(err);
}

std::mutex g_fault_mutex;
ReplaceFault g_fault;

// Asks the installed hook whether a step may go on; without a hook every step may. The hook runs
// with the mutex held, so it must not call replace_file or set_replace_fault_for_tests, which
// would lock the same mutex again.
bool fault_allows(std::string_view step, bool* leave_temporary) {
    std::lock_guard lock(g_fault_mutex);
    if (!g_fault.allow) return true;
    *leave_temporary = g_fault.leave_temporary;
    return g_fault.allow(step);
}

// write may take only part of the data, so the loop advances by what was taken: 100 bytes with 60
// written leaves 40 for the next turn. A signal interruption is retried, and any other error goes
// to *err before later calls can change errno.
bool write_all(int fd, const char* data, std::size_t size, int* err) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            *err = errno;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// The folder to flush after a rename: "a/b" gives "a", "/b" gives "/", and a bare "b" gives "."
// because it lies in the current folder.
std::string_view parent_of(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string_view::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

}  // namespace

// stat follows symbolic links, here and in the two checks below, so a link whose target is gone
// does not exist.
bool exists(std::string_view path) {
    struct stat st;
    return ::stat(str(path).c_str(), &st) == 0;
}

bool is_file(std::string_view path) {
    struct stat st;
    return ::stat(str(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool is_directory(std::string_view path) {
    struct stat st;
    return ::stat(str(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

Status create_directories(std::string_view path) {
    if (path.empty()) return Status::failure("cannot create a folder with an empty name");
    std::string p = str(path);
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    // Creates each prefix that ends before a slash or at the end of the path: "a/b" makes "a",
    // then "a/b". Starting at 1 skips the empty prefix in front of a leading slash.
    for (std::size_t i = 1; i <= p.size(); ++i) {
        if (i < p.size() && p[i] != '/') continue;
        const std::string part = p.substr(0, i);
        if (::mkdir(part.c_str(), 0755) == 0) continue;
        const int err = errno;
        // An existing folder is success, which also covers another process creating it at the same
        // moment.
        if (err == EEXIST && is_directory(part)) continue;
        // EEXIST here means something other than a folder has the name, so the message says "not a
        // directory" rather than "exists".
        return Status::failure(failure_text("cannot create folder", part, err == EEXIST ? ENOTDIR : err));
    }
    return {};
}

Status remove_file(std::string_view path) {
    // A file that is already gone counts as deleted.
    if (::unlink(str(path).c_str()) == 0 || errno == ENOENT) return {};
    return Status::failure(failure_text("cannot delete", path, errno));
}

namespace {

// Reads the file: the whole of it (refused when larger than limit), or only its first limit bytes.
// The file's size goes to *size.
ReadResult read_up_to(std::string_view path, std::size_t limit, bool whole, std::uint64_t* size) {
    ReadResult r;
    const int fd = ::open(str(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        r.error = failure_text("cannot open", path, errno);
        return r;
    }
    struct stat st {};
    // fstat leaves errno alone on success, so a zero afterwards means the call worked but the path
    // is no regular file, and the error is then chosen from its type.
    errno = 0;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const int err = errno;
        r.error = failure_text("cannot read", path, err ? err : (S_ISDIR(st.st_mode) ? EISDIR : EINVAL));
        ::close(fd);
        return r;
    }
    // Set before the limit check and from the whole file, so a head read reports the full size
    // even when it returns fewer bytes.
    if (size) *size = static_cast<std::uint64_t>(st.st_size);
    const std::string too_large = "cannot read " + str(path) + ": larger than " + std::to_string(limit) + " bytes";
    if (whole && static_cast<std::uint64_t>(st.st_size) > limit) {
        r.error = too_large;
        ::close(fd);
        return r;
    }
    try {
        // Capped by the limit, so a head read of a huge file reserves only what it can return.
        r.data.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(static_cast<std::uint64_t>(st.st_size), limit)));
        char buf[64 * 1024];
        for (;;) {
            // A head read asks for no more than is still missing: with a limit of 100,000 the
            // first full read takes 65,536 bytes and the next at most 34,464, after which want is
            // 0 and the loop ends.
            const std::size_t want = whole ? sizeof buf : std::min(sizeof buf, limit - r.data.size());
            if (want == 0) break;
            const ssize_t n = ::read(fd, buf, want);
            if (n == 0) break;
            if (n < 0) {
                if (errno == EINTR) continue;
                r.error = failure_text("cannot read", path, errno);
                r.data.clear();
                ::close(fd);
                return r;
            }
            if (r.data.size() + static_cast<std::size_t>(n) > limit) {  // it grew while we read
                r.error = too_large;
                r.data = std::string();
                ::close(fd);
                return r;
            }
            r.data.append(buf, static_cast<std::size_t>(n));
        }
    } catch (const std::bad_alloc&) {
        r.error = "cannot read " + str(path) + ": not enough memory for its " + std::to_string(st.st_size) + " bytes";
        r.data = std::string();
        ::close(fd);
        return r;
    }
    ::close(fd);
    r.ok = true;
    return r;
}

}  // namespace

ReadResult read_file(std::string_view path, std::size_t max_bytes) { return read_up_to(path, max_bytes, true, nullptr); }

ReadResult read_head(std::string_view path, std::size_t max_bytes, std::uint64_t& size) {
    return read_up_to(path, max_bytes, false, &size);
}

// On a failure up to and including the rename, the target keeps its old content. On a failure
// after it, the target already has the new content and only its survival of a power loss is in
// doubt.
Status replace_file(std::string_view path, std::string_view data) {
    const std::string target = str(path);
    // In the same folder because rename cannot move a file across file systems.
    const std::string temp = target + ".tmp";
    bool crash = false;  // a fault that stands for a crash leaves the temporary file behind
    // The one way out for failures before the rename completes: closes fd unless it is -1, and
    // deletes the temporary file unless the hook asked for it to stay.
    auto fail = [&](std::string message, int fd) {
        if (fd >= 0) ::close(fd);
        if (!crash) ::unlink(temp.c_str());
        return Status::failure(std::move(message));
    };
    auto faulted = [&](std::string_view step) { return !fault_allows(step, &crash); };

    if (faulted("open")) return fail("cannot create " + temp + ": injected fault", -1);
    // O_NOFOLLOW: a leftover name that is a link is not followed out of the folder.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return fail(failure_text("cannot create", temp, errno), -1);

    int err = 0;
    // Written in two halves so that the "write" fault can strike with a partly written temporary
    // file; for 5 bytes the halves are 2 and 3.
    const std::size_t half = data.size() / 2;
    if (!write_all(fd, data.data(), half, &err)) return fail(failure_text("cannot write", temp, err), fd);
    if (faulted("write")) return fail("cannot write " + temp + ": injected fault", fd);
    if (!write_all(fd, data.data() + half, data.size() - half, &err))
        return fail(failure_text("cannot write", temp, err), fd);

    if (faulted("sync")) return fail("cannot flush " + temp + ": injected fault", fd);
    // The data must reach the disk before the rename does, or a power loss could leave the new
    // name on an empty or partial file.
    if (::fsync(fd) != 0) return fail(failure_text("cannot flush", temp, errno), fd);
    // Passes -1 from here on, since the descriptor must not be closed a second time.
    if (::close(fd) != 0) return fail(failure_text("cannot close", temp, errno), -1);

    if (faulted("rename")) return fail("cannot replace " + target + ": injected fault", -1);
    if (::rename(temp.c_str(), target.c_str()) != 0) return fail(failure_text("cannot replace", target, errno), -1);

    // The new name is in place; flushing the folder makes the rename itself survive a power loss.
    crash = false;
    const std::string folder = str(parent_of(target));
    if (faulted("sync-folder")) return Status::failure("cannot flush folder " + folder + ": injected fault");
    const int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0) return Status::failure(failure_text("cannot flush folder", folder, errno));
    const bool synced = ::fsync(dfd) == 0;
    // Saved because close may overwrite errno.
    const int sync_err = errno;
    ::close(dfd);
    if (!synced) return Status::failure(failure_text("cannot flush folder", folder, sync_err));
    return {};
}

// Accepts a single path component. Any ".." inside is refused, so "a..b" fails as well.
bool is_plain_name(std::string_view name) {
    if (name.empty() || name == ".") return false;
    if (name.find("..") != std::string_view::npos) return false;
    // The explicit length of 3 keeps the NUL in the set; a name holding one would be cut short
    // when passed on as a C string.
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

// An empty result means the name was refused, so callers must check for it before using the path.
// An empty folder gives the bare name, and a slash is added only when the folder lacks one.
std::string join_name(std::string_view folder, std::string_view name) {
    if (!is_plain_name(name)) return {};
    std::string out = str(folder);
    if (out.empty()) return str(name);
    if (out.back() != '/') out += '/';
    out += name;
    return out;
}

// Stays in force for all later replacements until another is set; one with an empty allow turns
// the faults off.
void set_replace_fault_for_tests(ReplaceFault fault) {
    std::lock_guard lock(g_fault_mutex);
    g_fault = std::move(fault);
}

}  // namespace tabula::files
