// The preference store: strings and ints under text keys, with has-key, delete-key and delete-all,
// in one SQLite file in the persistent data folder.
//
// - A key holds either a string or an int. Reading a string key as an int, or an int key as a
//   string, gives the default (as an absent key does); has_key() is true for both kinds.
// - Absent keys give the given default ("" and 0 unless given).
// - Every statement is prepared once with bound parameters; any key or value bytes (quotes, SQL text,
//   any UTF-8 of any length, NUL) are stored and read back exactly.
// - Each set and delete is its own committed transaction in WAL mode with full sync: durable when the
//   call returns, so a crash between two writes loses neither. A Transaction groups several writes
//   into one commit: after a crash either all of them are stored or none.
// - A value is at most kMaxValueBytes (1 MB; no value of the game comes near it): a longer one is
//   refused when set, and one found in the file reads as the default without being read. A value of
//   the other kind is not read either.
// - The file is checked before anything changes it. A file that is not a database (or is corrupt), or
//   a database that is not a store of ours (another table layout, views, triggers, other tables), is
//   moved aside to path + ".corrupt" unchanged (an older one of that name is replaced) and a fresh
//   file takes its place; a store in the layout of earlier builds is brought to the current one with
//   every key kept. A file that cannot be opened for another reason (unreadable, a folder, a locked
//   or missing folder) is left untouched and the store works in memory for this run. All logged;
//   persistent() tells which.
// - A failing statement is logged and gives the default (reads) or false (writes); nothing throws.
// Main thread only.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace tabula {

class Prefs {
public:
    // A store kept in memory only.
    Prefs();
    // The store in the given file (its folder must exist).
    explicit Prefs(std::string path);
    ~Prefs();
    Prefs(Prefs&& other) noexcept;
    Prefs& operator=(Prefs&& other) noexcept;
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    bool has_key(std::string_view key);
    std::string get_string(std::string_view key, std::string_view default_value = "");
    int get_int(std::string_view key, int default_value = 0);

    bool set_string(std::string_view key, std::string_view value);
    bool set_int(std::string_view key, int value);
    bool delete_key(std::string_view key);
    bool delete_all();

    // Writes made while it is open are committed together by commit(); when it goes without a
    // commit (or the commit fails) none of them is stored. One at a time per store.
    class Transaction {
    public:
        explicit Transaction(Prefs& prefs) : prefs_(prefs), open_(prefs.begin()) {}
        ~Transaction() {
            if (open_) prefs_.rollback();
        }
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        // False when the transaction could not start or its writes could not be stored.
        bool commit() {
            if (!open_) return false;
            open_ = false;
            return prefs_.finish();
        }

    private:
        Prefs& prefs_;
        bool open_;
    };

    // True when the store is its file; false when it works in memory (see above).
    bool persistent() const noexcept;
    const std::string& path() const noexcept { return path_; }

    // The file name the app services' data folder holds the store under.
    static constexpr std::string_view kFileName = "prefs.sqlite";
    static constexpr std::size_t kMaxValueBytes = std::size_t{1} << 20;

private:
    struct Db;
    bool begin();
    bool finish();  // commits, or rolls back when the commit fails
    void rollback();
    bool open_file();
    bool move_aside(const std::string& why);
    bool open_memory();
    void close();
    std::string path_;
    std::unique_ptr<Db> db_;
};

}  // namespace tabula
