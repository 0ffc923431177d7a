#include "platform/prefs.h"

#include <sqlite3.h>

#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/log.h"

namespace tabula {

struct Prefs::Db {
    sqlite3* db = nullptr;
    sqlite3_stmt* has = nullptr;
    sqlite3_stmt* get_text = nullptr;
    sqlite3_stmt* get_int = nullptr;
    sqlite3_stmt* set = nullptr;
    sqlite3_stmt* del = nullptr;
    sqlite3_stmt* del_all = nullptr;
    bool persistent = false;
    bool in_transaction = false;

    // Sets up the connection: the pragmas, the table (made, or brought to the current layout), the
    // statements. The result code of the first failure, SQLITE_OK when the store is ready; why says
    // more when the file holds something that is not a store of ours.
    int setup(bool file, std::string& why);

    ~Db() {
        for (sqlite3_stmt* s : {has, get_text, get_int, set, del, del_all}) sqlite3_finalize(s);
        sqlite3_close(db);
    }
};

namespace {

// The store's one table. Keys are found through the table's key index, whose entries hold the keys
// only, so finding a key never reads a value: a large value costs nothing until it is asked for (a
// table keyed by the text itself keeps each value beside its key, and every search that passes it
// would read it whole).
constexpr const char* kSchema = "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value)";
constexpr const char* kSchemaIndex = "sqlite_autoindex_prefs_1";
// The layout of earlier builds, brought to the current one when met.
constexpr const char* kEarlierSchema = "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";

// SQLite's own bound on a value or a row (key and value) it reads or writes: values up to
// kMaxValueBytes with keys of the same size fit; anything longer fails with SQLITE_TOOBIG before its
// content is read.
constexpr int kRowLimit = 2 * static_cast<int>(Prefs::kMaxValueBytes);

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

enum class Layout { Empty, Current, Earlier, Foreign };

// What the database holds: nothing yet, the store in one of our layouts, or something else (why
// says what).
int read_layout(sqlite3* db, Layout& layout, std::string& why) {
    struct Entry {
        std::string type, name, table, sql;
    };
    std::vector<Entry> entries;
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT type, name, tbl_name, sql FROM sqlite_schema", -1, &st, nullptr);
    if (rc != SQLITE_OK) return rc;
    auto text = [st](int i) {
        const unsigned char* t = sqlite3_column_text(st, i);
        return t ? std::string(reinterpret_cast<const char*>(t)) : std::string();
    };
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) entries.push_back({text(0), text(1), text(2), text(3)});
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) return rc;

    const Entry* table = nullptr;
    for (const Entry& e : entries)
        if (e.name == "prefs") table = &e;
    if (entries.empty()) {
        layout = Layout::Empty;
    } else if (!table) {
        layout = Layout::Foreign;
        why = "it has no prefs table";
    } else if (table->type != "table") {
        layout = Layout::Foreign;
        why = "its prefs is a " + table->type;
    } else if (table->sql == kSchema && entries.size() == 2 && entries[0].name != entries[1].name &&
               (entries[0].name == kSchemaIndex || entries[1].name == kSchemaIndex)) {
        layout = Layout::Current;
    } else if (table->sql == kEarlierSchema && entries.size() == 1) {
        layout = Layout::Earlier;
    } else if (table->sql != kSchema && table->sql != kEarlierSchema) {
        layout = Layout::Foreign;
        why = "its prefs table is declared as \"" + table->sql + "\"";
    } else {
        layout = Layout::Foreign;
        why = "its declarations are not those of a store";
        for (const Entry& e : entries)
            if (&e != table && e.name != kSchemaIndex) why = "it also holds the " + e.type + " " + e.name;
    }
    return SQLITE_OK;
}

// Checks an existing file without changing it: whether it is a sound database, and a store of ours.
// SQLITE_OK with the layout, a corruption code, or the code of another failure to open it.
int inspect_file(const std::string& path, Layout& layout, std::string& why) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, 1000);
        std::string check;
        rc = exec_text(db, "PRAGMA quick_check", &check);
        if (rc == SQLITE_OK && check != "ok") {
            rc = SQLITE_CORRUPT;
            why = check;
        }
        if (rc == SQLITE_OK) rc = read_layout(db, layout, why);
        if (rc != SQLITE_OK && why.empty()) why = message_of(db, rc);
    } else {
        why = message_of(db, rc);
    }
    sqlite3_close(db);
    return rc;
}

// Brings a store of the earlier layout to the current one, every key and value kept.
int convert_earlier_layout(sqlite3* db) {
    int rc = exec_text(db, "BEGIN IMMEDIATE");
    if (rc != SQLITE_OK) return rc;
    for (const char* sql : {"ALTER TABLE prefs RENAME TO prefs_earlier_layout", kSchema,
                            "INSERT INTO prefs(key, value) SELECT key, value FROM prefs_earlier_layout",
                            "DROP TABLE prefs_earlier_layout", "COMMIT"}) {
        if ((rc = exec_text(db, sql)) != SQLITE_OK) {
            exec_text(db, "ROLLBACK");
            return rc;
        }
    }
    return SQLITE_OK;
}

}  // namespace

int Prefs::Db::setup(bool file, std::string& why) {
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
    Layout layout = Layout::Empty;
    if ((rc = read_layout(d.db, layout, why)) != SQLITE_OK) return rc;
    switch (layout) {
        case Layout::Empty: rc = exec_text(d.db, kSchema); break;
        case Layout::Earlier: rc = convert_earlier_layout(d.db); break;
        case Layout::Current: break;
        case Layout::Foreign: return SQLITE_NOTADB;  // changed since it was checked: moved aside as well
    }
    if (rc != SQLITE_OK) return rc;
    sqlite3_limit(d.db, SQLITE_LIMIT_LENGTH, kRowLimit);
    const struct {
        sqlite3_stmt** st;
        const char* sql;
    } statements[] = {
        {&d.has, "SELECT 1 FROM prefs WHERE key = ?1"},
        // The kind is tested before the value is read: a value of the other kind is never loaded.
        {&d.get_text, "SELECT value FROM prefs WHERE key = ?1 AND typeof(value) = 'text'"},
        {&d.get_int, "SELECT value FROM prefs WHERE key = ?1 AND typeof(value) = 'integer'"},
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

bool Prefs::move_aside(const std::string& why) {
    const std::string aside = path_ + ".corrupt";
    if (std::rename(path_.c_str(), aside.c_str()) != 0) {
        log_error("Preferences: " + path_ + " " + why + " and cannot be moved aside");
        return false;
    }
    std::rename((path_ + "-wal").c_str(), (aside + "-wal").c_str());
    std::remove((path_ + "-shm").c_str());
    log_error("Preferences: " + path_ + " " + why + "; moved to " + aside + ", starting with empty preferences");
    return true;
}

bool Prefs::open_file() {
    for (int attempt = 0; attempt < 2; ++attempt) {
        // The file as it stands is checked first, read only, so that one set aside is set aside as it was.
        if (attempt == 0 && files::is_file(path_)) {
            Layout layout = Layout::Empty;
            std::string why;
            const int rc = inspect_file(path_, layout, why);
            if (rc == SQLITE_OK && layout == Layout::Foreign) {
                if (!move_aside("is not a preference store of this game (" + why + ")")) break;
            } else if (is_corruption(rc)) {
                if (!move_aside("is damaged (" + why + ")")) break;
            } else if (rc != SQLITE_OK) {
                log_error("Preferences: cannot open " + path_ + " (" + why + ")");
                break;
            }
        }
        auto d = std::make_unique<Db>();
        std::string why;
        int rc = sqlite3_open_v2(path_.c_str(), &d->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc == SQLITE_OK) rc = d->setup(/*file=*/true, why);
        if (rc == SQLITE_OK) {
            d->persistent = true;
            db_ = std::move(d);
            return true;
        }
        if (why.empty()) why = message_of(d->db, rc);
        d.reset();  // closed before the file is moved
        if (attempt == 0 && is_corruption(rc)) {
            if (!move_aside("is damaged (" + why + ")")) break;
            continue;
        }
        log_error("Preferences: cannot open " + path_ + " (" + why + ")");
        break;
    }
    log_error("Preferences: keeping preferences in memory for this run; " + path_ + " is left as it is");
    return false;
}

bool Prefs::open_memory() {
    auto d = std::make_unique<Db>();
    int rc = sqlite3_open_v2(":memory:", &d->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::string why;
    if (rc == SQLITE_OK) rc = d->setup(/*file=*/false, why);
    if (rc != SQLITE_OK) {
        log_error("Preferences: cannot open an in-memory store (" + message_of(d->db, rc) + ")");
        return false;  // every operation then gives its default or false
    }
    db_ = std::move(d);
    return true;
}

namespace {

// A read that found no value to give: logged unless the key is simply absent.
void log_read_failure(sqlite3* db, int rc, std::string_view key) {
    if (rc == SQLITE_DONE) return;
    if ((rc & 0xff) == SQLITE_TOOBIG) {
        log_warning("Preferences: the value of " + std::string(key.substr(0, 64)) + " is longer than " +
                    std::to_string(Prefs::kMaxValueBytes) + " bytes; it reads as the default");
        return;
    }
    log_error("Preferences: read failed (" + message_of(db, rc) + ")");
}

}  // namespace

bool Prefs::has_key(std::string_view key) {
    if (!db_) return false;
    sqlite3_stmt* st = db_->has;
    Reset reset{st};
    if (!bind_text(st, 1, key)) return false;
    const int rc = sqlite3_step(st);
    if (rc != SQLITE_ROW) log_read_failure(db_->db, rc, key);
    return rc == SQLITE_ROW;
}

std::string Prefs::get_string(std::string_view key, std::string_view default_value) {
    if (!db_) return std::string(default_value);
    sqlite3_stmt* st = db_->get_text;
    Reset reset{st};
    if (!bind_text(st, 1, key)) return std::string(default_value);
    int rc = sqlite3_step(st);
    if (rc == SQLITE_ROW) {
        const char* p = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        const int n = sqlite3_column_bytes(st, 0);
        if (static_cast<std::size_t>(n) <= kMaxValueBytes) return std::string(p ? p : "", static_cast<std::size_t>(n));
        rc = SQLITE_TOOBIG;
    }
    log_read_failure(db_->db, rc, key);
    return std::string(default_value);
}

int Prefs::get_int(std::string_view key, int default_value) {
    if (!db_) return default_value;
    sqlite3_stmt* st = db_->get_int;
    Reset reset{st};
    if (!bind_text(st, 1, key)) return default_value;
    const int rc = sqlite3_step(st);
    if (rc == SQLITE_ROW) {
        const sqlite3_int64 v = sqlite3_column_int64(st, 0);
        if (v >= INT_MIN && v <= INT_MAX) return static_cast<int>(v);
        return default_value;  // not an int of ours: the file was written by someone else
    }
    log_read_failure(db_->db, rc, key);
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
    if (value.size() > kMaxValueBytes || !bind_text(st, 1, key) || !bind_text(st, 2, value)) {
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

bool Prefs::begin() {
    if (!db_) return false;
    if (db_->in_transaction) {
        log_error("Preferences: a transaction is already open");
        return false;
    }
    const int rc = exec_text(db_->db, "BEGIN IMMEDIATE");
    if (rc != SQLITE_OK) {
        log_error("Preferences: cannot start a transaction (" + message_of(db_->db, rc) + ")");
        return false;
    }
    db_->in_transaction = true;
    return true;
}

bool Prefs::finish() {
    if (!db_ || !db_->in_transaction) return false;
    const int rc = exec_text(db_->db, "COMMIT");
    if (rc == SQLITE_OK) {
        db_->in_transaction = false;
        return true;
    }
    log_error("Preferences: commit failed (" + message_of(db_->db, rc) + ")");
    rollback();
    return false;
}

void Prefs::rollback() {
    if (!db_ || !db_->in_transaction) return;
    if (sqlite3_get_autocommit(db_->db) == 0) exec_text(db_->db, "ROLLBACK");
    db_->in_transaction = false;
}

}  // namespace tabula
