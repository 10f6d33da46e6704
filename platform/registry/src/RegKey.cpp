#include "platform/registry/RegKey.h"

#include <fcntl.h>  // AT_FDCWD, RENAME_NOREPLACE
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>  // renameat2
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "platform/sys/CodePage.h"
#include "platform/sys/ProgramEnd.h"

namespace {

thread_local std::string t_lastError;

using StoreClock = std::chrono::steady_clock;

// How long one operation waits for another process's write to the store: long enough for any
// ordinary transaction of another instance, short enough that a store held by a stuck process is
// told within moments instead of hanging the program.
std::chrono::milliseconds WaitBound() {
    if (const char* ms = std::getenv("ORVANT_REGISTRY_WAIT_MS"); ms && *ms) {
        char* end = nullptr;
        const long v = std::strtol(ms, &end, 10);
        if (end && *end == '\0' && v >= 0) return std::chrono::milliseconds(v);
    }
    return std::chrono::milliseconds(3000);
}

// One wait for the store's lock. A wait that began before the program's end was signalled gives up
// at that signal (SIGTERM ends a start held by the lock at once); one that begins after it, the
// save at exit, still gets its bound, unless the program is still starting (the signal came between
// the start's opening of the store and its first wait).
class LockWait {
public:
    LockWait() : m_until(StoreClock::now() + WaitBound()), m_bEndingAtStart(IsProgramEnding()) {}
    // False when waiting longer is of no use; else sleeps a moment.
    bool Again() const {
        const bool cut = IsProgramEnding() && (!m_bEndingAtStart || IsProgramStarting());
        if (StoreClock::now() >= m_until || cut) return false;
        sqlite3_sleep(10);
        return true;
    }

private:
    StoreClock::time_point m_until;
    bool m_bEndingAtStart;
};

// SQLite's busy handler: `count` is 0 at the first busy answer of an operation's lock request.
int OnBusy(void* /*unused*/, int count) {
    static thread_local LockWait s_wait;
    if (count == 0) s_wait = LockWait();
    return s_wait.Again() ? 1 : 0;
}

// "<store>: <what went wrong>"; a lock that did not come free is said as such.
std::string StoreFault(sqlite3* db, int rc) {
    const char* file = db ? sqlite3_db_filename(db, "main") : nullptr;
    const std::string where = file && *file ? std::string(file) : CRegKey::GetDatabasePath().string();
    const int primary = rc & 0xFF;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) return where + ": locked by another process";
    return where + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
}

// Takes the store's write lock (waiting as the busy handler allows); a lock not had is the last error.
bool BeginWrite(sqlite3* db) {
    const int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) t_lastError = StoreFault(db, rc);
    return rc == SQLITE_OK;
}

// One connection per process, reopened when the store's place changes (tests point each case at its own
// folder). SQLite serialises the statements of one connection; our mutex keeps each operation's statements
// together. Between instances, WAL and the busy time-out make every write wait its turn instead of failing.
class Store {
public:
    // Never destroyed: a thread still reading settings while the process exits must not find it gone.
    static Store& Get() {
        static Store* s = new Store;
        return *s;
    }

    std::mutex m;

    sqlite3* Db() {
        const std::filesystem::path path = CRegKey::GetDatabasePath();
        if (m_db && path == m_path) return m_db;
        Close();
        if (path.empty()) {
            t_lastError = "no place for the settings store (set ORVANT_REGISTRY or HOME)";
            return nullptr;
        }
        std::error_code ec;
        if (path.has_parent_path() && !std::filesystem::exists(path.parent_path(), ec)) {
            std::filesystem::create_directories(path.parent_path(), ec);
            if (!ec) ::chmod(path.parent_path().c_str(), 0700);
        }
        if (!OwnerOnly(path)) return nullptr;
        if (!CreateWhole(path)) return nullptr;
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX, nullptr) !=
            SQLITE_OK) {
            t_lastError = "cannot open " + path.string() + ": " + (db ? sqlite3_errmsg(db) : "out of memory");
            sqlite3_close(db);
            return nullptr;
        }
        sqlite3_busy_handler(db, &OnBusy, nullptr);
        t_lastError.clear();
        if (!Prepare(db)) {
            t_lastError = "cannot use " + path.string() + ": " +
                          (t_lastError.empty() ? std::string(sqlite3_errmsg(db)) : t_lastError);
            sqlite3_close(db);
            return nullptr;
        }
        ::chmod(path.c_str(), 0600);  // a store just made gets the owner's rights only
        m_db = db;
        m_path = path;
        return m_db;
    }

private:
    // The settings hold sealed secrets and the program's state: a store open to others is made
    // owner-only again, one of another user (or no regular file) is refused.
    static bool OwnerOnly(const std::filesystem::path& path) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0) return true;  // made next, whole
        if (!S_ISREG(st.st_mode)) {
            t_lastError = path.string() + " is not a regular file";
            return false;
        }
        // A store is made whole (CreateWhole), so an empty file is one that was cut short: it would
        // otherwise read as a store without the program key, a program without any installed family.
        if (st.st_size == 0) {
            t_lastError = path.string() + " is empty (cut short)";
            return false;
        }
        if (st.st_uid != ::geteuid()) {
            t_lastError = path.string() + " belongs to another user";
            return false;
        }
        if ((st.st_mode & 0077) != 0 && ::chmod(path.c_str(), 0600) != 0) {
            t_lastError = path.string() + " is open to other users and cannot be made owner-only";
            return false;
        }
        return true;
    }

    // A missing store is made under a passing name and linked into place once it is a whole
    // database, so no process ever meets a store that is still being made (an empty file).
    static bool CreateWhole(const std::filesystem::path& path) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) == 0) return true;
        std::string name = path.string() + ".new-XXXXXX";
        const int fd = ::mkstemp(name.data());  // owner-only
        if (fd < 0) {
            t_lastError = "cannot make " + path.string() + ": " + std::strerror(errno);
            return false;
        }
        ::close(fd);
        sqlite3* db = nullptr;
        bool ok = sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
                  Exec(db, "PRAGMA journal_mode=WAL") && MakeTables(db);
        if (!ok)
            t_lastError = "cannot make " + path.string() + ": " + (db ? sqlite3_errmsg(db) : "out of memory");
        sqlite3_close(db);  // the last connection folds the journal into the file
        // never over a store another process made meanwhile; where the file system has no links,
        // a rename that refuses to replace does the same
        if (ok && ::link(name.c_str(), path.c_str()) != 0 && errno != EEXIST &&
            ::renameat2(AT_FDCWD, name.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) != 0 &&
            errno != EEXIST) {
            t_lastError = "cannot make " + path.string() + ": " + std::strerror(errno);
            ok = false;
        }
        ::unlink(name.c_str());
        return ok;
    }

    static bool MakeTables(sqlite3* db) {
        return Exec(db,
                    "BEGIN IMMEDIATE;"
                    "CREATE TABLE IF NOT EXISTS reg_keys(path TEXT PRIMARY KEY COLLATE NOCASE) WITHOUT ROWID;"
                    "CREATE TABLE IF NOT EXISTS reg_values(key TEXT NOT NULL COLLATE NOCASE,"
                    " name TEXT NOT NULL COLLATE NOCASE, type INTEGER NOT NULL, data BLOB NOT NULL,"
                    " PRIMARY KEY(key, name)) WITHOUT ROWID;"
                    "PRAGMA user_version=1;"
                    "COMMIT;");
    }

    void Close() {
        if (m_db) sqlite3_close(m_db);
        m_db = nullptr;
        m_path.clear();
    }

    static bool Prepare(sqlite3* db) {
        int version = 0;
        {
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &st, nullptr) != SQLITE_OK) return false;
            if (sqlite3_step(st) == SQLITE_ROW) version = sqlite3_column_int(st, 0);
            sqlite3_finalize(st);
        }
        // A store written by a later version is left alone rather than changed under it.
        if (version > 1) {
            t_lastError =
                "was written by a newer version of the program (format " + std::to_string(version) + ")";
            return false;
        }
        if (!Exec(db, "PRAGMA journal_mode=WAL")) return false;
        if (version == 1) return true;
        return MakeTables(db);
    }

    // Making the store waits its turn like every other write: several first starts at once meet a
    // store that another is just making, and the switch of its journal does not wait by itself.
    static bool Exec(sqlite3* db, const char* sql) {
        const LockWait wait;
        for (;;) {
            const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
            if (rc == SQLITE_OK) return true;
            const bool busy = (rc & 0xFF) == SQLITE_BUSY || (rc & 0xFF) == SQLITE_LOCKED;
            t_lastError = busy ? "locked by another process" : sqlite3_errmsg(db);  // before the rollback
            if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            if (!busy || !wait.Again()) return false;
        }
    }

    sqlite3* m_db = nullptr;
    std::filesystem::path m_path;
};

class Statement {
public:
    Statement(sqlite3* db, const char* sql) : m_db(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &m_st, nullptr) != SQLITE_OK) m_st = nullptr;
    }
    ~Statement() { sqlite3_finalize(m_st); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return m_st != nullptr; }
    Statement& Bind(int i, std::string_view text) {
        sqlite3_bind_text(m_st, i, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Bind(int i, int64_t v) {
        sqlite3_bind_int64(m_st, i, v);
        return *this;
    }
    Statement& BindBlob(int i, std::span<const uint8_t> data) {
        static const uint8_t empty = 0;
        sqlite3_bind_blob(m_st, i, data.empty() ? &empty : data.data(), static_cast<int>(data.size()),
                          SQLITE_TRANSIENT);
        return *this;
    }
    // SQLITE_ROW, SQLITE_DONE or an error (recorded).
    int Step() {
        const int rc = sqlite3_step(m_st);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) t_lastError = StoreFault(m_db, rc);
        return rc;
    }
    sqlite3_stmt* get() const { return m_st; }

private:
    sqlite3* m_db;
    sqlite3_stmt* m_st = nullptr;
};

// "A\\B\" -> "A\B"; empty components are dropped. False for an empty path or a control character.
bool Canonical(std::string_view in, std::string& out) {
    out.clear();
    std::string part;
    auto flush = [&] {
        if (part.empty()) return;
        if (!out.empty()) out += '\\';
        out += part;
        part.clear();
    };
    for (char c : in) {
        if (static_cast<unsigned char>(c) < 0x20) return false;
        if (c == '\\')
            flush();
        else
            part += c;
    }
    flush();
    return !out.empty();
}

bool KeyExists(sqlite3* db, const std::string& path) {
    Statement st(db, "SELECT 1 FROM reg_keys WHERE path = ?1");
    return st.ok() && st.Bind(1, path).Step() == SQLITE_ROW;
}

bool ValidName(std::string_view name) {
    for (char c : name)
        if (c == '\0') return false;
    return true;
}

}  // namespace

CRegKey::CRegKey(CRegKey&& other) noexcept : m_strPath(std::move(other.m_strPath)) {
    other.m_strPath.clear();
}

CRegKey& CRegKey::operator=(CRegKey&& other) noexcept {
    if (this != &other) {
        m_strPath = std::move(other.m_strPath);
        other.m_strPath.clear();
    }
    return *this;
}

std::filesystem::path CRegKey::GetDatabasePath() {
    if (const char* own = std::getenv("ORVANT_REGISTRY"); own && *own) return own;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg && xdg[0] == '/')
        return std::filesystem::path(xdg) / "Orvant" / "registry.db";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".config" / "Orvant" / "registry.db";
    return {};
}

const std::string& CRegKey::GetLastErrorText() { return t_lastError; }

bool CRegKey::Open(std::string_view path) {
    Close();
    t_lastError.clear();
    std::string canon;
    if (!Canonical(path, canon)) {
        t_lastError = "invalid key path";
        return false;
    }
    Store& s = Store::Get();
    std::lock_guard<std::mutex> lock(s.m);
    sqlite3* db = s.Db();
    if (!db || !KeyExists(db, canon)) return false;
    m_strPath = canon;
    return true;
}

bool CRegKey::Open(const CRegKey& parent, std::string_view subKey) {
    if (!parent.IsOpen()) {
        Close();
        return false;
    }
    return Open(parent.m_strPath + "\\" + std::string(subKey));
}

bool CRegKey::Create(std::string_view path) {
    Close();
    t_lastError.clear();
    std::string canon;
    if (!Canonical(path, canon)) {
        t_lastError = "invalid key path";
        return false;
    }
    Store& s = Store::Get();
    std::lock_guard<std::mutex> lock(s.m);
    sqlite3* db = s.Db();
    if (!db) return false;
    if (!BeginWrite(db)) return false;
    bool ok = true;
    for (size_t pos = 0; ok;) {
        pos = canon.find('\\', pos);
        const std::string prefix = canon.substr(0, pos);
        Statement st(db, "INSERT OR IGNORE INTO reg_keys(path) VALUES(?1)");
        ok = st.ok() && st.Bind(1, prefix).Step() == SQLITE_DONE;
        if (pos == std::string::npos) break;
        ++pos;
    }
    if (ok) {
        const int rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) t_lastError = StoreFault(db, rc);
        ok = rc == SQLITE_OK;
    }
    if (!ok) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    m_strPath = canon;
    return true;
}

bool CRegKey::Create(const CRegKey& parent, std::string_view subKey) {
    Close();
    t_lastError.clear();
    if (!parent.IsOpen()) return false;
    std::string canon;
    if (!Canonical(parent.m_strPath + "\\" + std::string(subKey), canon) || canon == parent.m_strPath) {
        t_lastError = "invalid key path";
        return false;
    }
    // Only below a parent that still exists, in one statement so no other instance can come between.
    Store& s = Store::Get();
    std::lock_guard<std::mutex> lock(s.m);
    sqlite3* db = s.Db();
    if (!db) return false;
    if (!BeginWrite(db)) return false;
    bool ok = KeyExists(db, parent.m_strPath);
    for (size_t pos = parent.m_strPath.size() + 1; ok;) {
        pos = canon.find('\\', pos);
        Statement st(db, "INSERT OR IGNORE INTO reg_keys(path) VALUES(?1)");
        ok = st.ok() && st.Bind(1, canon.substr(0, pos)).Step() == SQLITE_DONE;
        if (pos == std::string::npos) break;
        ++pos;
    }
    if (ok) {
        const int rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) t_lastError = StoreFault(db, rc);
        ok = rc == SQLITE_OK;
    }
    if (!ok) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    m_strPath = canon;
    return true;
}

bool CRegKey::CanWrite() {
    t_lastError.clear();
    Store& s = Store::Get();
    std::lock_guard<std::mutex> lock(s.m);
    sqlite3* db = s.Db();
    if (!db) return false;
    if (!BeginWrite(db)) return false;
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return true;
}

void CRegKey::Close() { m_strPath.clear(); }

bool CRegKey::QueryValue(std::string_view name, uint32_t& type, std::vector<uint8_t>& data) const {
    t_lastError.clear();
    data.clear();
    type = REG_NONE;
    if (!IsOpen() || !ValidName(name)) return false;
    Store& s = Store::Get();
    std::lock_guard<std::mutex> lock(s.m);
    sqlite3* db = s.Db();
    if (!db) return false;
    Statement st(db, "SELECT type, data FROM reg_values WHERE key = ?1 AND name = ?2");
    if (!st.ok() || st.Bind(1, m_strPath).Bind(2, name).Step() != SQLITE_ROW) return false;
    type = static_cast<uint32_t>(sqlite3_column_int64(st.get(), 0));
    const auto* p = static_cast<const uint8_t*>(sqlite3_column_blob(st.get(), 1));
    const int n = sqlite3_column_bytes(st.get(), 1);
    if (p && n > 0) data.assign(p, p + n);
    return true;
}

bool CRegKey::SetValue(std::string_view name, uint32_t type, std::span<const uint8_t> data) {
    t_lastError.clear();
    if (!IsOpen() || !ValidName(name)) return false;
    Store& s = Store::Get();
    std::lock_guard<std::mutex> lock(s.m);
    sqlite3* db = s.Db();
    if (!db) return false;
    Statement st(db,
                 "INSERT INTO reg_values(key, name, type, data) SELECT ?1, ?2, ?3, ?4"
                 " WHERE EXISTS(SELECT 1 FROM reg_keys WHERE path = ?1)"
                 " ON CONFLICT(key, name) DO UPDATE SET type = excluded.type, data = excluded.data");
    if (!st.ok() ||
        st.Bind(1, m_strPath).Bind(2, name).Bind(3, static_cast<int64_t>(type)).BindBlob(4, data).Step() !=
            SQLITE_DONE)
        return false;
    return sqlite3_changes(db) > 0;
}

bool CRegKey::QueryDWORDValue(std::string_view name, uint32_t& value) const {
    uint32_t type;
    std::vector<uint8_t> data;
    if (!QueryValue(name, type, data) || type != REG_DWORD || data.size() != 4) return false;
    value = static_cast<uint32_t>(data[0]) | (static_cast<uint32_t>(data[1]) << 8) |
            (static_cast<uint32_t>(data[2]) << 16) | (static_cast<uint32_t>(data[3]) << 24);
    return true;
}

bool CRegKey::QueryStringValue(std::string_view name, std::wstring& value) const {
    uint32_t type;
    std::vector<uint8_t> data;
    if (!QueryValue(name, type, data) || type != REG_SZ) return false;
    // Up to the first zero unit; a stray odd byte at the end is ignored, as the system's reader does.
    size_t units = data.size() / 2;
    for (size_t i = 0; i < units; ++i) {
        if (data[2 * i] == 0 && data[2 * i + 1] == 0) {
            units = i;
            break;
        }
    }
    std::wstring text;
    if (!MultiByteToWideChar(CP_UTF16LE,
                             std::string_view(reinterpret_cast<const char*>(data.data()), units * 2), text))
        return false;
    value = std::move(text);
    return true;
}

bool CRegKey::QueryBinaryValue(std::string_view name, std::vector<uint8_t>& value) const {
    uint32_t type;
    std::vector<uint8_t> data;
    if (!QueryValue(name, type, data) || type != REG_BINARY) return false;
    value = std::move(data);
    return true;
}

bool CRegKey::SetDWORDValue(std::string_view name, uint32_t value) {
    const uint8_t bytes[4] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                              static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
    return SetValue(name, REG_DWORD, bytes);
}

bool CRegKey::SetStringValue(std::string_view name, std::wstring_view value) {
    std::string bytes;
    if (!WideCharToMultiByte(CP_UTF16LE, value, bytes)) {
        t_lastError = "text is not valid Unicode";
        return false;
    }
    bytes.append(2, '\0');
    return SetValue(name, REG_SZ, std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

bool CRegKey::SetBinaryValue(std::string_view name, std::span<const uint8_t> value) {
    return SetValue(name, REG_BINARY, value);
}

bool CRegKey::DeleteValue(std::string_view name) {
    t_lastError.clear();
    if (!IsOpen()) return false;
    Store& s = Store::Get();
    std::lock_guard<std::mutex> lock(s.m);
    sqlite3* db = s.Db();
    if (!db) return false;
    Statement st(db, "DELETE FROM reg_values WHERE key = ?1 AND name = ?2");
    return st.ok() && st.Bind(1, m_strPath).Bind(2, name).Step() == SQLITE_DONE && sqlite3_changes(db) > 0;
}

std::vector<std::string> CRegKey::EnumValueNames() const {
    std::vector<std::string> names;
    if (!IsOpen()) return names;
    Store& s = Store::Get();
    std::lock_guard<std::mutex> lock(s.m);
    sqlite3* db = s.Db();
    if (!db) return names;
    Statement st(db, "SELECT name FROM reg_values WHERE key = ?1 ORDER BY name");
    if (!st.ok()) return names;
    st.Bind(1, m_strPath);
    while (st.Step() == SQLITE_ROW)
        names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0)));
    return names;
}

std::vector<std::string> CRegKey::EnumSubKeyNames() const {
    std::vector<std::string> names;
    if (!IsOpen()) return names;
    Store& s = Store::Get();
    std::lock_guard<std::mutex> lock(s.m);
    sqlite3* db = s.Db();
    if (!db) return names;
    Statement st(
        db,
        "SELECT substr(path, length(?1) + 2) AS child FROM reg_keys"
        " WHERE length(path) > length(?1) + 1 AND substr(path, 1, length(?1) + 1) = ?1 || '\\' COLLATE NOCASE"
        " AND instr(substr(path, length(?1) + 2), '\\') = 0 ORDER BY child");
    if (!st.ok()) return names;
    st.Bind(1, m_strPath);
    while (st.Step() == SQLITE_ROW)
        names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0)));
    return names;
}
