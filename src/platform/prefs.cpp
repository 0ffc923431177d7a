#include "platform/prefs.h"

#include <sqlite3.h>

#include <climits>
#include <cstdio>
#include <string>

#include "platform/log.h"

namespace tabula {

struct Prefs::Db {
    sqlite3* db = nullptr;
    sqlite3_stmt* get = nullptr;
    sqlite3_stmt* set = nullptr;
    sqlite3_stmt* del = nullptr;
    sqlite3_stmt* del_all = nullptr;
    bool persistent = false;

    // Sets up the connection: the pragmas, the table, a check of the file, the statements.
    // The result code of the first failure, SQLITE_OK when the store is ready.
    int setup(bool file);

    ~Db() {
        for (sqlite3_stmt* s : {get, set, del, del_all}) sqlite3_finalize(s);
        sqlite3_close(db);
    }
};

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";

// Runs a statement and reports the first result column of its first row (for the pragmas).
int exec_text(sqlite3* db, const char* sql, std::string* first = nullptr) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    if (rc != SQLITE_OK) return rc;
    bool got = false;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        if (first && !got && sqlite3_column_type(st, 0) != SQLITE_NULL) {
            *first = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            got = true;
        }
    }
    sqlite3_finalize(st);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::string message_of(sqlite3* db, int rc) {
    std::string m = sqlite3_errstr(rc);
    if (db && sqlite3_errcode(db) != SQLITE_OK) m += std::string(" (") + sqlite3_errmsg(db) + ")";
    return m;
}

bool is_corruption(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

}  // namespace

int Prefs::Db::setup(bool file) {
    Db& d = *this;
    sqlite3_extended_result_codes(d.db, 1);
    sqlite3_busy_timeout(d.db, 1000);
    int rc;
    if (file) {
        std::string mode;
        if ((rc = exec_text(d.db, "PRAGMA journal_mode=WAL", &mode)) != SQLITE_OK) return rc;
        // Where WAL is not available the rollback journal stays; both commit each write durably.
        if ((rc = exec_text(d.db, "PRAGMA synchronous=FULL")) != SQLITE_OK) return rc;
    }
    if ((rc = exec_text(d.db, kSchema)) != SQLITE_OK) return rc;
    if (file) {
        std::string check;
        if ((rc = exec_text(d.db, "PRAGMA quick_check", &check)) != SQLITE_OK) return rc;
        if (check != "ok") return SQLITE_CORRUPT;
    }
    const struct {
        sqlite3_stmt** st;
        const char* sql;
    } statements[] = {
        {&d.get, "SELECT value FROM prefs WHERE key = ?1"},
        {&d.set, "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value"},
        {&d.del, "DELETE FROM prefs WHERE key = ?1"},
        {&d.del_all, "DELETE FROM prefs"},
    };
    for (const auto& s : statements)
        if ((rc = sqlite3_prepare_v3(d.db, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.st, nullptr)) != SQLITE_OK)
            return rc;
    return SQLITE_OK;
}

namespace {

// Binds text as parameter i; false when it is too long for SQLite's length type.
bool bind_text(sqlite3_stmt* st, int i, std::string_view text) {
    if (text.size() > static_cast<std::size_t>(INT_MAX)) return false;
    return sqlite3_bind_text(st, i, text.data() ? text.data() : "", static_cast<int>(text.size()), SQLITE_STATIC) ==
           SQLITE_OK;
}

// Resets a statement after use, so no binding outlives the call.
struct Reset {
    sqlite3_stmt* st;
    ~Reset() {
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
    }
};

}  // namespace

Prefs::Prefs() { open_memory(); }

Prefs::Prefs(std::string path) : path_(std::move(path)) {
    if (!open_file()) open_memory();
}

Prefs::~Prefs() = default;
Prefs::Prefs(Prefs&& other) noexcept = default;
Prefs& Prefs::operator=(Prefs&& other) noexcept = default;

bool Prefs::persistent() const noexcept { return db_ && db_->persistent; }

bool Prefs::open_file() {
    for (int attempt = 0; attempt < 2; ++attempt) {
        auto d = std::make_unique<Db>();
        int rc = sqlite3_open_v2(path_.c_str(), &d->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc == SQLITE_OK) rc = d->setup(/*file=*/true);
        if (rc == SQLITE_OK) {
            d->persistent = true;
            db_ = std::move(d);
            return true;
        }
        const std::string why = message_of(d->db, rc);
        d.reset();  // closed before the file is moved
        if (attempt == 0 && is_corruption(rc)) {
            // Not a database, or a damaged one: keep it aside for inspection and start a fresh file.
            const std::string aside = path_ + ".corrupt";
            if (std::rename(path_.c_str(), aside.c_str()) == 0) {
                std::rename((path_ + "-wal").c_str(), (aside + "-wal").c_str());
                std::remove((path_ + "-shm").c_str());
                log_error("Preferences: " + path_ + " is damaged (" + why + "); moved to " + aside +
                          ", starting with empty preferences");
                continue;
            }
            log_error("Preferences: " + path_ + " is damaged (" + why + ") and cannot be moved aside");
        } else {
            log_error("Preferences: cannot open " + path_ + " (" + why + ")");
        }
        break;
    }
    log_error("Preferences: keeping preferences in memory for this run; " + path_ + " is left as it is");
    return false;
}

bool Prefs::open_memory() {
    auto d = std::make_unique<Db>();
    int rc = sqlite3_open_v2(":memory:", &d->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) rc = d->setup(/*file=*/false);
    if (rc != SQLITE_OK) {
        log_error("Preferences: cannot open an in-memory store (" + message_of(d->db, rc) + ")");
        return false;  // every operation then gives its default or false
    }
    db_ = std::move(d);
    return true;
}

bool Prefs::has_key(std::string_view key) {
    if (!db_) return false;
    sqlite3_stmt* st = db_->get;
    Reset reset{st};
    if (!bind_text(st, 1, key)) return false;
    const int rc = sqlite3_step(st);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) log_error("Preferences: read failed (" + message_of(db_->db, rc) + ")");
    return rc == SQLITE_ROW;
}

std::string Prefs::get_string(std::string_view key, std::string_view default_value) {
    if (!db_) return std::string(default_value);
    sqlite3_stmt* st = db_->get;
    Reset reset{st};
    if (!bind_text(st, 1, key)) return std::string(default_value);
    const int rc = sqlite3_step(st);
    if (rc == SQLITE_ROW && sqlite3_column_type(st, 0) == SQLITE_TEXT) {
        const char* p = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        const int n = sqlite3_column_bytes(st, 0);
        return std::string(p ? p : "", static_cast<std::size_t>(n));
    }
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) log_error("Preferences: read failed (" + message_of(db_->db, rc) + ")");
    return std::string(default_value);
}

int Prefs::get_int(std::string_view key, int default_value) {
    if (!db_) return default_value;
    sqlite3_stmt* st = db_->get;
    Reset reset{st};
    if (!bind_text(st, 1, key)) return default_value;
    const int rc = sqlite3_step(st);
    if (rc == SQLITE_ROW && sqlite3_column_type(st, 0) == SQLITE_INTEGER) {
        const sqlite3_int64 v = sqlite3_column_int64(st, 0);
        if (v >= INT_MIN && v <= INT_MAX) return static_cast<int>(v);
        return default_value;  // not an int of ours: the file was written by someone else
    }
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) log_error("Preferences: read failed (" + message_of(db_->db, rc) + ")");
    return default_value;
}

namespace {

bool run_write(sqlite3* db, sqlite3_stmt* st, std::string_view what) {
    const int rc = sqlite3_step(st);
    if (rc == SQLITE_DONE) return true;
    log_error("Preferences: " + std::string(what) + " failed (" + message_of(db, rc) + ")");
    return false;
}

}  // namespace

bool Prefs::set_string(std::string_view key, std::string_view value) {
    if (!db_) return false;
    sqlite3_stmt* st = db_->set;
    Reset reset{st};
    if (!bind_text(st, 1, key) || !bind_text(st, 2, value)) {
        log_error("Preferences: key or value too long");
        return false;
    }
    return run_write(db_->db, st, "write");
}

bool Prefs::set_int(std::string_view key, int value) {
    if (!db_) return false;
    sqlite3_stmt* st = db_->set;
    Reset reset{st};
    if (!bind_text(st, 1, key) || sqlite3_bind_int64(st, 2, value) != SQLITE_OK) {
        log_error("Preferences: key too long");
        return false;
    }
    return run_write(db_->db, st, "write");
}

bool Prefs::delete_key(std::string_view key) {
    if (!db_) return false;
    sqlite3_stmt* st = db_->del;
    Reset reset{st};
    if (!bind_text(st, 1, key)) return false;
    return run_write(db_->db, st, "delete");
}

bool Prefs::delete_all() {
    if (!db_) return false;
    Reset reset{db_->del_all};
    return run_write(db_->db, db_->del_all, "delete all");
}

}  // namespace tabula
