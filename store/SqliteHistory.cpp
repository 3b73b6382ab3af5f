/*
 * Keeps finished and unfinished games in an SQLite database and goes on working while that
 * database cannot be written. A new game first joins the queue m_waiting, and Flush then writes
 * the whole queue in one transaction, so a game leaves the queue once it is committed. Reads join
 * stored rows with the queue, so a waiting game shows up as well. Open is called by the operations
 * themselves, so a database that failed to open is tried again later. When SQLite reports damage,
 * Open and Flush move the file aside and start a new one. The outcome of the last attempt is left
 * in m_problem.
 */
#include "store/SqliteHistory.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <ctime>

#include <algorithm>
#include <iterator>
#include <optional>
#include <random>
#include <string_view>
#include <utility>

#include "store/DurableFile.h"

namespace {

// InsertGame and SummaryOf walk linesByLength by position, so another length would shift ended and
// name into the wrong columns.
static_assert(kHistoryLineLengths == 6, "the games table has a column per line length");

// The schema's steps: step i takes a database of version i to version i + 1 (PRAGMA
// user_version). A new database runs them all.
constexpr const char* kMigrations[] = {
    // 0 -> 1
    "CREATE TABLE games ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " token INTEGER NOT NULL UNIQUE,"
    " started_at INTEGER NOT NULL,"
    " ended_at INTEGER NOT NULL,"
    " game_number INTEGER NOT NULL,"
    " score INTEGER NOT NULL,"
    " moves INTEGER NOT NULL,"
    " undos INTEGER NOT NULL,"
    " hints_used INTEGER NOT NULL,"
    " lines_4 INTEGER NOT NULL, lines_5 INTEGER NOT NULL, lines_6 INTEGER NOT NULL,"
    " lines_7 INTEGER NOT NULL, lines_8 INTEGER NOT NULL, lines_9 INTEGER NOT NULL,"
    " ended INTEGER NOT NULL,"
    " name TEXT NOT NULL);"
    "CREATE INDEX games_best ON games (ended, score DESC, id);"
    "CREATE TABLE records (game_id INTEGER PRIMARY KEY, record BLOB NOT NULL);"
    "CREATE TABLE marks (name TEXT PRIMARY KEY, game_id INTEGER NOT NULL);",
};
// One step gives version 1. Change the schema by appending a step: a database that has passed a
// step does not run it again.
constexpr int kSchemaVersion = static_cast<int>(std::size(kMigrations));

// SummaryOf reads these by position, so the order here and there must stay the same. The token is
// left out, as no reader needs it.
constexpr const char* kColumns =
    "id, started_at, ended_at, game_number, score, moves, undos, hints_used, lines_4, lines_5, "
    "lines_6, lines_7, lines_8, lines_9, ended, name";
// The largest count a query takes.
std::int64_t LimitOf(std::size_t limit) {
    // Without the clamp a huge limit would turn negative in the cast, and SQLite takes a negative
    // LIMIT as no limit at all.
    return static_cast<std::int64_t>(std::min<std::size_t>(limit, INT64_MAX));
}

// Flushes a folder, so that a rename in it is durable.
void SyncFolder(const std::string& folder) {
    // A failure here is passed over: the rename has already happened and is merely not yet certain
    // to outlast a power loss.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// A prepared statement, finalized on every path.
class Statement {
public:
    // A failed prepare is kept in m_status, and the binds and steps after it do nothing but pass
    // it on, so a caller can chain calls and check the end result. SQLite compiles just the first
    // statement of the text; Migrate uses sqlite3_exec for that reason.
    Statement(sqlite3* db, std::string_view sql) {
        m_status =
            sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &m_statement, nullptr);
    }
    ~Statement() { sqlite3_finalize(m_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Ok() const { return m_status == SQLITE_OK; }
    int Status() const { return m_status; }
    // Parameters count from 1, while the columns read by Int and Text count from 0. The first
    // error stays and later binds are skipped.
    Statement& Bind(int index, std::int64_t value) {
        if (m_status == SQLITE_OK) {
            m_status = sqlite3_bind_int64(m_statement, index, value);
        }
        return *this;
    }
    Statement& BindText(int index, const std::string& text) {
        if (m_status == SQLITE_OK) {
            // SQLITE_TRANSIENT makes SQLite copy the bytes now, so the string may be gone by the
            // time the statement runs.
            m_status = sqlite3_bind_text(m_statement, index, text.data(),
                                         static_cast<int>(text.size()), SQLITE_TRANSIENT);
        }
        return *this;
    }
    Statement& BindBlob(int index, const std::string& bytes) {
        if (m_status == SQLITE_OK) {
            m_status = sqlite3_bind_blob(m_statement, index, bytes.data(),
                                         static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
        }
        return *this;
    }
    // SQLITE_ROW, SQLITE_DONE or an error.
    int Step() {
        // A row leaves the statement ready for the next step, so SQLITE_ROW is no reason to stop
        // here.
        if (m_status != SQLITE_OK && m_status != SQLITE_ROW) {
            return m_status;
        }
        const int result = sqlite3_step(m_statement);
        // DONE is stored as SQLITE_OK, so Status() tells errors apart from a normal end. The
        // caller gets the raw result and must stop at DONE, since another step would start the
        // statement over.
        m_status = result == SQLITE_ROW ? SQLITE_ROW : (result == SQLITE_DONE ? SQLITE_OK : result);
        return result;
    }
    // Runs a statement that returns no rows: SQLITE_OK or an error.
    int Run() {
        int result;
        while ((result = Step()) == SQLITE_ROW) {
        }
        return result == SQLITE_DONE ? SQLITE_OK : result;
    }
    std::int64_t Int(int column) const { return sqlite3_column_int64(m_statement, column); }
    std::string Text(int column) const {
        // Read as a blob, the bytes arrive with their exact length, NUL bytes included, so this
        // serves names and game records alike. SQLite gives a null pointer for NULL and for an
        // empty blob; both become an empty string.
        const auto* text = sqlite3_column_blob(m_statement, column);
        const int size = sqlite3_column_bytes(m_statement, column);
        return text != nullptr
                   ? std::string(static_cast<const char*>(text), static_cast<std::size_t>(size))
                   : std::string();
    }

private:
    sqlite3_stmt* m_statement = nullptr;
    int m_status = SQLITE_OK;
};

int Run(sqlite3* db, std::string_view sql) {
    return Statement(db, sql).Run();
}

bool IsDamage(int code) {
    // The low byte is the primary code; Open turns on extended codes, which add detail above it.
    // For example, SQLITE_CORRUPT_INDEX is 779, and 779 & 0xFF is 11, SQLITE_CORRUPT.
    const int primary = code & 0xFF;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

CHistoryProblem ProblemOf(int code) {
    switch (code & 0xFF) {
        case SQLITE_FULL:
            return CHistoryProblem::Full;
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_AUTH:
            return CHistoryProblem::ReadOnly;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return CHistoryProblem::Busy;
        case SQLITE_CANTOPEN:
            // This code does not say why the file could not be opened, so errno decides. Open sets
            // errno to 0 just before opening, so that an older error is not taken for the cause.
            return errno == EACCES || errno == EROFS || errno == EPERM
                       ? CHistoryProblem::ReadOnly
                       : CHistoryProblem::Unavailable;
        default:
            return CHistoryProblem::Unavailable;
    }
}

// The row must come from a query that selects kColumns. The record stays empty; Record() fetches
// it by id.
CGameSummary SummaryOf(const Statement& row) {
    CGameSummary game;
    int column = 0;
    game.id = row.Int(column++);
    game.startedAt = row.Int(column++);
    game.endedAt = row.Int(column++);
    game.gameNumber = static_cast<std::uint32_t>(row.Int(column++));
    game.score = static_cast<int>(row.Int(column++));
    game.moves = static_cast<int>(row.Int(column++));
    game.undos = static_cast<int>(row.Int(column++));
    game.hintsUsed = static_cast<int>(row.Int(column++));
    for (int& lines : game.linesByLength) {
        lines = static_cast<int>(row.Int(column++));
    }
    game.ended = row.Int(column++) != 0;
    game.name = row.Text(column);
    return game;
}

// A random token for a game. The generator is seeded afresh in every process, a forked
// one included: two processes must never draw the same tokens.
std::int64_t NewToken() {
    static std::mt19937_64 generator;
    static pid_t seededIn = 0;
    // A forked child inherits the generator's state together with the parent's process id, so the
    // comparison fails there and the child seeds anew.
    if (seededIn != ::getpid()) {
        seededIn = ::getpid();
        std::random_device device;
        generator.seed((static_cast<std::uint64_t>(device()) << 32) ^ device());
    }
    // Half of the values become negative, which does no harm: tokens are compared for equality
    // alone.
    return static_cast<std::int64_t>(generator());
}

// Runs the schema's steps a database of version `from` lacks; SQLITE_OK or an error.
int Migrate(sqlite3* db, int from) {
    // Open calls this inside its transaction, so a step that fails takes the earlier ones back
    // with it and the version number stays as it was.
    for (int version = from; version < kSchemaVersion; ++version) {
        char* error = nullptr;
        // A step holds several statements, and sqlite3_exec runs them all.
        const int result = sqlite3_exec(db, kMigrations[version], nullptr, nullptr, &error);
        sqlite3_free(error);
        if (result != SQLITE_OK) {
            return result;
        }
    }
    // A pragma takes no parameters; the number is the program's own.
    return Run(db, "PRAGMA user_version = " + std::to_string(kSchemaVersion));
}

// Stores one game unless its token is stored already; SQLITE_OK or an error.
int InsertGame(sqlite3* db, const CGameSummary& game, std::int64_t token) {
    // The token makes a repeated insert harmless. When a commit took effect but was reported as
    // failed, the game is still queued with the same token, and the next flush skips the row
    // instead of storing the game twice.
    Statement insert(
        db,
        "INSERT INTO games (token, started_at, ended_at, game_number, score, moves, undos, "
        "hints_used, lines_4, lines_5, lines_6, lines_7, lines_8, lines_9, ended, name) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (token) DO NOTHING");
    // Same order as the first eight columns of the INSERT. With six line counts, ended and name
    // that makes the 16 parameters.
    const std::int64_t head[] = {token,      game.startedAt, game.endedAt, game.gameNumber,
                                 game.score, game.moves,     game.undos,   game.hintsUsed};
    int index = 0;
    for (const std::int64_t value : head) {
        insert.Bind(++index, value);
    }
    for (const int lines : game.linesByLength) {
        insert.Bind(++index, lines);
    }
    insert.Bind(++index, game.ended ? 1 : 0);
    insert.BindText(++index, game.name);
    if (const int result = insert.Run(); result != SQLITE_OK) {
        return result;
    }
    if (game.record.empty()) {
        return SQLITE_OK;
    }
    // The row is looked up by token, not by the last inserted id, which would belong to another
    // game if the insert above was skipped. A record already stored is kept.
    return Statement(db,
                     "INSERT OR IGNORE INTO records (game_id, record) "
                     "SELECT id, ? FROM games WHERE token = ?")
        .BindBlob(1, game.record)
        .Bind(2, token)
        .Run();
}

// Best counts the games after the mark "best".
int MarkBest(sqlite3* db) {
    // The mark is the highest id so far, or 0 without games. With games 1 to 7 stored it becomes
    // 7, and Best counts from game 8 on. AUTOINCREMENT never hands out an id twice, so a new game
    // cannot fall below the mark.
    return Run(db,
               "INSERT OR REPLACE INTO marks (name, game_id) "
               "SELECT 'best', IFNULL(MAX(id), 0) FROM games");
}

// A transaction that rolls back unless committed.
class Transaction {
public:
    explicit Transaction(sqlite3* db) : m_db(db) {
        // IMMEDIATE: the write lock is taken (or waited for) now, not halfway through.
        m_status = Run(db, "BEGIN IMMEDIATE");
    }
    ~Transaction() {
        // When BEGIN failed there is no transaction of this object to roll back.
        if (m_status == SQLITE_OK && !m_committed) {
            Run(m_db, "ROLLBACK");
        }
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    int Status() const { return m_status; }
    int Commit() {
        const int result = Run(m_db, "COMMIT");
        // A failed COMMIT can leave the transaction open, for instance when the database is busy,
        // or SQLite may have ended it itself. Autocommit being on means none is open, so the
        // destructor must not roll back.
        m_committed = result == SQLITE_OK || sqlite3_get_autocommit(m_db) != 0;
        return result;
    }

private:
    sqlite3* m_db;
    int m_status;
    // True once no transaction is left open, which does not by itself mean that the data was
    // stored; the result of Commit() tells that.
    bool m_committed = false;
};

}  // namespace

// m_path is built from m_folder, so the class must declare m_folder first. A failed Open is no
// error here: m_db stays null and later calls try again.
CSqliteHistory::CSqliteHistory(std::string folder)
    : m_folder(std::move(folder)), m_path(m_folder + "/" + kFileName) {
    Open();
}

CSqliteHistory::~CSqliteHistory() {
    Close();
}

void CSqliteHistory::Close() {
    if (m_db != nullptr) {
        // This form of close also accepts a connection with statements not yet finalized and frees
        // it after the last of them.
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
}

// Both settings belong to the connection and are lost with it, so Open applies them again to a new
// one.
void CSqliteHistory::ApplyLimits() {
    if (m_db == nullptr) {
        return;
    }
    if (m_maxPages > 0) {
        Statement(m_db, "PRAGMA max_page_count = " + std::to_string(m_maxPages)).Run();
    }
    // With query_only on, a write fails with SQLITE_READONLY, which ProblemOf reports as ReadOnly.
    Run(m_db, m_refuseWrites ? "PRAGMA query_only = ON" : "PRAGMA query_only = OFF");
}

void CSqliteHistory::LimitPages(long long pages) {
    m_maxPages = pages;
    ApplyLimits();
}

void CSqliteHistory::RefuseWrites(bool on) {
    m_refuseWrites = on;
    ApplyLimits();
}

// Returns at once when the database is open. Otherwise it makes the folder, opens the file, checks
// it and brings the schema up to date; on failure m_db is null again and m_problem names the
// reason.
bool CSqliteHistory::Open() {
    if (m_db != nullptr) {
        return true;
    }
    // Twice at most: a damaged database is moved aside, and a new one started.
    for (int attempt = 0; attempt < 2; ++attempt) {
        errno = 0;
        if (!MakeFolder(m_folder)) {
            m_problem = errno == EACCES || errno == EROFS || errno == EPERM
                            ? CHistoryProblem::ReadOnly
                            : CHistoryProblem::Unavailable;
            return false;
        }
        errno = 0;
        int result = sqlite3_open_v2(m_path.c_str(), &m_db,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (result != SQLITE_OK) {
            m_problem = ProblemOf(result);
            // SQLite usually hands out a connection even when opening fails, and that one must be
            // closed too.
            Close();
            return false;
        }
        sqlite3_extended_result_codes(m_db, 1);
        // Set before the first statement, so that the switch to the log mode below also waits for
        // another process instead of failing at once.
        sqlite3_busy_timeout(m_db, kBusyWaitMs);
        // The log's mode is kept in the file: it holds for every later connection.
        result = Run(m_db, "PRAGMA journal_mode = WAL");
        if (result == SQLITE_OK) {
            // Unlike the journal mode this holds for one connection only. FULL syncs the log at
            // each commit, so a game reported as stored outlasts a power loss.
            result = Run(m_db, "PRAGMA synchronous = FULL");
        }
        if (result == SQLITE_OK) {
            Statement check(m_db, "PRAGMA quick_check");
            result = check.Step();
            if (result == SQLITE_ROW) {
                // A sound database gives the single row "ok"; otherwise the rows describe what is
                // wrong, so the first row is enough to decide.
                result = check.Text(0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
            }
        }
        if (result == SQLITE_OK) {
            // Done before the schema steps, so that creating the tables is bound by the limits
            // too.
            ApplyLimits();
            Transaction transaction(m_db);
            result = transaction.Status();
            if (result == SQLITE_OK) {
                // Read under the write lock: of two processes starting together, the second waits
                // and then sees the version the first has set, so it does not create the tables
                // again.
                Statement version(m_db, "PRAGMA user_version");
                result = version.Step() == SQLITE_ROW ? SQLITE_OK : version.Status();
                const int from = static_cast<int>(version.Int(0));
                if (result == SQLITE_OK && from < kSchemaVersion) {
                    result = Migrate(m_db, from);
                }
                // A database of a later version is used as it is: its tables keep the
                // columns this version knows.
                if (result == SQLITE_OK) {
                    result = transaction.Commit();
                }
            }
        }
        if (result == SQLITE_OK) {
            return true;
        }
        // Only damage justifies giving up the file. A full disk or a busy database may pass, and
        // moving the file aside then would cost the player the history.
        if (!IsDamage(result) || attempt > 0) {
            m_problem = ProblemOf(result);
            Close();
            return false;
        }
        MoveAside();
    }
    return false;
}

void CSqliteHistory::MoveAside() {
    // The connection must be gone before the file and its log change names.
    Close();
    const std::string stem =
        m_path + ".corrupt-" + std::to_string(static_cast<long long>(std::time(nullptr)));
    // At time 1000 the name ends in ".corrupt-1000"; if that is taken, ".corrupt-1000-1" follows,
    // then "-2" and so on.
    std::string aside = stem;
    // Never over an earlier one: the next free name.
    for (int n = 1;
         ::renameat2(AT_FDCWD, m_path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) != 0;
         ++n) {
        // On another error, or after too many taken names, the file stays where it is and
        // m_movedAside is not set. Open then meets the same damage on its second attempt and gives
        // up.
        if (errno != EEXIST || n > 1000) {
            return;
        }
        aside = stem + "-" + std::to_string(n);
    }
    // Its log belongs to it: a new database must not take it for its own.
    ::renameat2(AT_FDCWD, (m_path + "-wal").c_str(), AT_FDCWD, (aside + "-wal").c_str(),
                RENAME_NOREPLACE);
    ::unlink((m_path + "-shm").c_str());
    SyncFolder(m_folder);
    m_asidePath = aside;
    m_movedAside = true;
}

bool CSqliteHistory::TakeMovedAside() {
    // Reading resets the flag, so one move is reported once.
    return std::exchange(m_movedAside, false);
}

// Writes the queue in a single transaction, so either all of it is stored or none. The queue
// itself is left alone; Flush empties it on success.
int CSqliteHistory::TryFlush() {
    Transaction transaction(m_db);
    int result = transaction.Status();
    for (std::size_t i = 0; i < m_waiting.size() && result == SQLITE_OK; ++i) {
        // m_clearBestAfter is a position in the queue: the games before it fall under the mark,
        // those from it on count again. With three games waiting and the value 2, games 0 and 1
        // are inserted, then the mark is set, then game 2 follows.
        if (m_clearBestAfter == i) {
            result = MarkBest(m_db);
        }
        if (result == SQLITE_OK) {
            result = InsertGame(m_db, m_waiting[i].game, m_waiting[i].token);
        }
    }
    // The clear came after the last waiting game, a position the loop does not reach.
    if (result == SQLITE_OK && m_clearBestAfter == m_waiting.size()) {
        result = MarkBest(m_db);
    }
    // The inner query finds the oldest record to keep. With 3 to keep and records 5, 6, 8 and 9,
    // offset 2 from the newest gives 6, so 5 is deleted. With fewer records it gives NULL, the
    // comparison is never true and nothing goes.
    if (result == SQLITE_OK) {
        // The oldest records go; their summaries stay.
        result = Statement(m_db,
                           "DELETE FROM records WHERE game_id < (SELECT game_id FROM records "
                           "ORDER BY game_id DESC LIMIT 1 OFFSET ?)")
                     .Bind(1, static_cast<std::int64_t>(m_keptRecords) - 1)
                     .Run();
    }
    if (result == SQLITE_OK) {
        result = transaction.Commit();
    }
    // When the flag is set, one successful commit is reported as a failure. The games stay queued
    // although they are stored, and their tokens keep the next flush from adding them again.
    if (result == SQLITE_OK && std::exchange(m_failAfterCommit, false)) {
        return SQLITE_IOERR_FSYNC;
    }
    return result;
}

CHistoryStatus CSqliteHistory::Flush() {
    if (m_waiting.empty() && !m_clearBestAfter) {
        m_problem = CHistoryProblem::None;
        return CHistoryStatus::Stored;
    }
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!Open()) {
            return CHistoryStatus::Waiting;
        }
        const int result = TryFlush();
        if (result == SQLITE_OK) {
            // Emptied only after the commit; on the other paths the games stay queued for a later
            // flush.
            m_waiting.clear();
            m_clearBestAfter.reset();
            m_problem = CHistoryProblem::None;
            return CHistoryStatus::Stored;
        }
        if (!IsDamage(result)) {
            m_problem = ProblemOf(result);
            return CHistoryStatus::Waiting;
        }
        // The queue is still whole, so the second attempt writes it to the new database.
        MoveAside();
    }
    return CHistoryStatus::Waiting;
}

CHistoryStatus CSqliteHistory::Add(CGameSummary game) {
    // A waiting game has no id; the database assigns one on insertion.
    game.id = 0;
    // The token is drawn here, once per game, not per attempt: that lets InsertGame recognize a
    // game it has stored before.
    m_waiting.push_back({std::move(game), NewToken()});
    return Flush();
}

void CSqliteHistory::Retry() {
    Flush();
}

CHistoryStatus CSqliteHistory::ClearBest() {
    // A later clear replaces an earlier one still pending, as it covers at least the same games.
    m_clearBestAfter = m_waiting.size();
    return Flush();
}

CHistoryStatus CSqliteHistory::ImportOnce(const EarlierGames& games) {
    if (!Open()) {
        return CHistoryStatus::Waiting;
    }
    // The lock is taken before the mark is looked up, so a second process waits and then finds the
    // import done.
    Transaction transaction(m_db);
    int result = transaction.Status();
    Statement done(m_db, "SELECT 1 FROM marks WHERE name = 'imported'");
    const int found = result == SQLITE_OK ? done.Step() : result;
    if (found == SQLITE_ROW) {
        // The transaction has written nothing and is rolled back on return. The query was declared
        // after it and so is finalized first.
        return CHistoryStatus::Stored;
    }
    result = found == SQLITE_DONE ? SQLITE_OK : found;
    std::optional<std::vector<CGameSummary>> earlier;
    if (result == SQLITE_OK) {
        // Asked for only when no import has been done. Nothing means the earlier games could not
        // be read, and no mark is set; an empty list is a valid answer and does set it.
        earlier = games();
        if (!earlier) {
            return CHistoryStatus::Waiting;  // tried again at the next start
        }
    }
    for (const CGameSummary& game : earlier.value_or(std::vector<CGameSummary>{})) {
        if (result == SQLITE_OK) {
            result = InsertGame(m_db, game, NewToken());
        }
    }
    if (result == SQLITE_OK) {
        // The mark is committed together with the games, so a failure part of the way leaves
        // neither and the import can be repeated in full.
        result = Run(m_db, "INSERT INTO marks (name, game_id) VALUES ('imported', 0)");
    }
    if (result == SQLITE_OK) {
        result = transaction.Commit();
    }
    if (result != SQLITE_OK) {
        m_problem = ProblemOf(result);
        return CHistoryStatus::Waiting;
    }
    return CHistoryStatus::Stored;
}

CHistoryStatus CSqliteHistory::Clear() {
    // The waiting games go first, or a later flush would bring them into the emptied history. They
    // are gone even if the database then fails to open.
    m_waiting.clear();
    m_clearBestAfter.reset();
    if (!Open()) {
        return CHistoryStatus::Failed;
    }
    Transaction transaction(m_db);
    int result = transaction.Status();
    // The mark "imported" is kept, so the games of an earlier version do not come back at the next
    // start.
    for (const char* sql :
         {"DELETE FROM records", "DELETE FROM games", "DELETE FROM marks WHERE name = 'best'"}) {
        if (result == SQLITE_OK) {
            result = Run(m_db, sql);
        }
    }
    if (result == SQLITE_OK) {
        result = transaction.Commit();
    }
    if (result == SQLITE_OK) {
        m_problem = CHistoryProblem::None;
        return CHistoryStatus::Stored;
    }
    return CHistoryStatus::Failed;
}

// The statement must select kColumns and take one parameter. An error ends the loop just as the
// last row does, so the caller gets the rows read until then, possibly none.
std::vector<CGameSummary> CSqliteHistory::Query(const char* sql, std::int64_t parameter) {
    std::vector<CGameSummary> games;
    if (!Open()) {
        return games;
    }
    Statement query(m_db, sql);
    query.Bind(1, parameter);
    while (query.Step() == SQLITE_ROW) {
        games.push_back(SummaryOf(query));
    }
    return games;
}

std::vector<CGameSummary> CSqliteHistory::WaitingGames(bool best) const {
    std::vector<CGameSummary> games;
    // For the best games a pending clear hides those queued before it.
    const std::size_t from = best ? m_clearBestAfter.value_or(0) : 0;
    for (std::size_t i = from; i < m_waiting.size(); ++i) {
        games.push_back(m_waiting[i].game);
        // Stored summaries come without their record, so the copies of waiting games do too.
        games.back().record.clear();
    }
    return games;
}

std::vector<CGameSummary> CSqliteHistory::Recent(std::size_t limit) {
    std::vector<CGameSummary> games = WaitingGames(false);
    // The queue runs from oldest to newest, and here the newest comes first.
    std::reverse(games.begin(), games.end());
    if (games.size() < limit) {
        const std::string sql =
            std::string("SELECT ") + kColumns + " FROM games ORDER BY id DESC LIMIT ?";
        // Asks for the full limit and cuts afterwards: with a limit of 5, two waiting and five
        // stored games make seven, and the two oldest fall away.
        const auto stored = Query(sql.c_str(), LimitOf(limit));
        games.insert(games.end(), stored.begin(), stored.end());
    }
    if (games.size() > limit) {
        games.resize(limit);
    }
    return games;
}

std::vector<CGameSummary> CSqliteHistory::All() {
    const std::string sql =
        std::string("SELECT ") + kColumns + " FROM games WHERE id > ? ORDER BY id";
    // Ids start at 1, so this takes all rows; the condition is there because Query binds a
    // parameter.
    std::vector<CGameSummary> games = Query(sql.c_str(), 0);
    const auto waiting = WaitingGames(false);
    games.insert(games.end(), waiting.begin(), waiting.end());
    return games;
}

std::vector<CGameSummary> CSqliteHistory::Best(std::size_t limit) {
    std::vector<CGameSummary> best;
    // While a clear is pending, the stored games all lie before the mark still to be written, so
    // none of them counts.
    if (!m_clearBestAfter) {
        // More points first; among equals the earlier game.
        const std::string sql =
            std::string("SELECT ") + kColumns +
            " FROM games WHERE ended = 1 AND id > IFNULL((SELECT game_id FROM marks WHERE name = "
            "'best'), 0) ORDER BY score DESC, id LIMIT ?";
        best = Query(sql.c_str(), LimitOf(limit));
    }
    for (CGameSummary& game : WaitingGames(true)) {
        if (game.ended) {
            best.push_back(std::move(game));
        }
    }
    // The waiting games are the newest: after the stored ones of equal points.
    std::stable_sort(best.begin(), best.end(), [](const CGameSummary& a, const CGameSummary& b) {
        return a.score > b.score;
    });
    if (best.size() > limit) {
        best.resize(limit);
    }
    return best;
}

// Gives nothing when the database cannot be opened or holds no such record. A game can be listed
// without one, since TryFlush deletes the oldest records and keeps their summaries.
std::optional<std::string> CSqliteHistory::Record(std::int64_t id) {
    if (!Open()) {
        return std::nullopt;
    }
    Statement query(m_db, "SELECT record FROM records WHERE game_id = ?");
    query.Bind(1, id);
    if (query.Step() != SQLITE_ROW) {
        return std::nullopt;
    }
    return query.Text(0);
}
