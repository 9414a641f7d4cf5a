// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/recordstore.h"
#include "tests/records/pgcluster.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

// The records against real databases: a SQLite file always, and a throwaway
// PostgreSQL cluster where the server's programs are installed.
class tst_RecordStore : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // SQLite must work; PostgreSQL is tried once for the whole run, and if its cluster cannot
    // start the reason is logged and later shown by each skipped case.
    void initTestCase();
    void cleanupTestCase();

    // Each _data function here adds a sqlite and a postgresql row, so the case after it runs once
    // per backend.
    void recordAndReadBack_data() { backends(); }
    void recordAndReadBack();
    void mostMissed_data() { backends(); }
    void mostMissed();
    void migratesFromFirstVersion_data() { backends(); }
    void migratesFromFirstVersion();
    void newerSchemaIsRefused_data() { backends(); }
    void newerSchemaIsRefused();
    // exportCsv and the cases below it use a SQLite file only.
    void exportCsv();

    void sqliteFileIsPrivateAndJournalled();
    void corruptFileIsRefused_data();
    void corruptFileIsRefused();
    void lockedDatabaseFailsQuicklyAndKeepsData();
    void unreachableServerFails();

private:
    void backends();
    // Opens a fresh store of the current row's backend, or skips.
    bool openFresh(RecordStore &store);
    // Returns a new location for the current row's backend on each call; it reads the postgres
    // column, so it works only inside a data-driven case.
    QString freshLocation();

    PgCluster m_pg;
    bool m_pgStarted = false;
    QTemporaryDir m_dir;
    // Shared by freshLocation() and the corrupt-file cases, so no two cases reuse a file or
    // database name.
    int m_counter = 0;
};

// A connection of our own to the store's database, beside the store.
static QSqlDatabase rawConnection(const QString &name, const QString &location, bool postgres)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(postgres ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE"), name);
    if (postgres) {
        const QUrl url(location);
        db.setHostName(QUrlQuery(url).queryItemValue(QStringLiteral("host")));
        db.setUserName(url.userName());
        db.setDatabaseName(url.path().mid(1));
    } else {
        db.setDatabaseName(location);
    }
    return db;
}

static GameRecord sampleGame(const QString &pupil, int right, int wrong,
                             QList<GameRecord::WordPair> wrongPairs = {}, QList<GameRecord::WordPair> missed = {})
{
    GameRecord g;
    g.pupil = pupil;
    // The play time depends on the tries, so different games sort apart: 8 right and 0 wrong is
    // 9:38, 5 right and 2 wrong is 9:55 UTC.
    g.played = QDateTime(QDate(2026, 12, 1), QTime(9, 30), Qt::UTC).addSecs(60 * (right + 10 * wrong));
    g.listFile = QStringLiteral("/home/teacher/الحيوانات.zelm");
    // The subject holds a comma and quotes to exercise CSV quoting.
    g.subject = QStringLiteral("الحيوانات, 1, \"animals\"");
    g.boardSize = 16;
    g.pairsDealt = 8;
    g.rightTries = right;
    g.wrongTries = wrong;
    g.rating = QStringLiteral("ممتاز");
    g.secondsUsed = 75;
    g.tokensUsed = 1;
    g.challenge = true;
    g.noCover = false;
    g.outcome = right == 8 ? GameRecord::Won : GameRecord::TimedOut;
    g.wrongPairs = std::move(wrongPairs);
    g.missedPairs = std::move(missed);
    return g;
}

void tst_RecordStore::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY2(QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")), "Qt's SQLite driver is missing");
    m_pgStarted = m_pg.start();
    if (!m_pgStarted)
        qInfo("PostgreSQL cases are skipped: %s", qPrintable(m_pg.why()));
}

void tst_RecordStore::cleanupTestCase()
{
    m_pg.stop();
}

void tst_RecordStore::backends()
{
    QTest::addColumn<bool>("postgres");
    QTest::newRow("sqlite") << false;
    QTest::newRow("postgresql") << true;
}

QString tst_RecordStore::freshLocation()
{
    QFETCH(bool, postgres);
    ++m_counter;
    if (postgres)
        return m_pg.newDatabase(QStringLiteral("records%1").arg(m_counter));
    return m_dir.filePath(QStringLiteral("records%1.sqlite").arg(m_counter));
}

bool tst_RecordStore::openFresh(RecordStore &store)
{
    // A PostgreSQL row without a running cluster returns false before any location is made.
    QFETCH(bool, postgres);
    if (postgres && !m_pgStarted)
        return false;
    const bool ok = store.open(freshLocation());
    if (!ok)
        qWarning("%s", qPrintable(store.lastError()));
    return ok;
}

// A macro and not a function, because QFETCH declares the postgres variable in the case itself and
// QSKIP and QVERIFY must return from the case, not from a helper.
#define OPEN_OR_SKIP(store)                                                                        \
    do {                                                                                           \
        QFETCH(bool, postgres);                                                                    \
        if (postgres && !m_pgStarted)                                                              \
            QSKIP(qPrintable(m_pg.why()));                                                         \
        QVERIFY(openFresh(store));                                                                 \
    } while (false)

void tst_RecordStore::recordAndReadBack()
{
    RecordStore store;
    OPEN_OR_SKIP(store);
    QCOMPARE(store.databaseVersion(), RecordStore::schemaVersion);

    // Spaces before and after the name, to check that the store trims it.
    const GameRecord won = sampleGame(QStringLiteral("  سارة  "), 8, 0);
    // wrongPairs and missedPairs hold different pairs, so a mix-up between the two lists would
    // show.
    const GameRecord lost = sampleGame(QStringLiteral("سارة"), 5, 2,
                                       {{QStringLiteral("cat"), QStringLiteral("كلب")},
                                        {QStringLiteral("dog"), QStringLiteral("قطة")}},
                                       {{QStringLiteral("cat"), QStringLiteral("قطة")},
                                        {QStringLiteral("dog"), QStringLiteral("كلب")}});
    // An empty name is filed under noName() and listed first among the pupils.
    GameRecord anonymous = sampleGame(QString(), 3, 1, {{QStringLiteral("x"), QStringLiteral("y")}});
    anonymous.outcome = GameRecord::Abandoned;
    anonymous.rating.clear();
    QVERIFY2(store.record(won), qPrintable(store.lastError()));
    QVERIFY2(store.record(lost), qPrintable(store.lastError()));
    QVERIFY2(store.record(anonymous), qPrintable(store.lastError()));

    QCOMPARE(store.pupils(), (QStringList{RecordStore::noName(), QStringLiteral("سارة")}));
    const QList<GameRecord> games = store.games(QStringLiteral("سارة"));
    QCOMPARE(games.size(), 2);
    // Oldest first, every field as written; the name is kept trimmed.
    for (int i = 0; i < 2; ++i) {
        const GameRecord &want = i == 0 ? won : lost;
        const GameRecord &got = games.at(i);
        QCOMPARE(got.pupil, QStringLiteral("سارة"));
        QCOMPARE(got.played, want.played);
        QCOMPARE(got.listFile, want.listFile);
        QCOMPARE(got.subject, want.subject);
        QCOMPARE(got.boardSize, want.boardSize);
        QCOMPARE(got.pairsDealt, want.pairsDealt);
        QCOMPARE(got.rightTries, want.rightTries);
        QCOMPARE(got.wrongTries, want.wrongTries);
        QCOMPARE(got.rating, want.rating);
        QCOMPARE(got.secondsUsed, want.secondsUsed);
        QCOMPARE(got.tokensUsed, want.tokensUsed);
        QCOMPARE(got.challenge, want.challenge);
        QCOMPARE(got.noCover, want.noCover);
        QCOMPARE(got.outcome, want.outcome);
        QCOMPARE(got.wrongPairs, want.wrongPairs);
        QCOMPARE(got.missedPairs, want.missedPairs);
    }
    const QList<GameRecord> none = store.games(RecordStore::noName());
    QCOMPARE(none.size(), 1);
    QCOMPARE(none.first().outcome, GameRecord::Abandoned);
    QCOMPARE(none.first().wrongPairs.size(), 1);
    // An unknown name yields an empty list, not an error.
    QVERIFY(store.games(QStringLiteral("nobody")).isEmpty());
}

void tst_RecordStore::mostMissed()
{
    RecordStore store;
    OPEN_OR_SKIP(store);
    // Missed pairs count; the wrong tries as chosen do not.
    const GameRecord::WordPair a{QStringLiteral("big"), QStringLiteral("كبير")};
    const GameRecord::WordPair b{QStringLiteral("run"), QStringLiteral("يركض")};
    const GameRecord::WordPair c{QStringLiteral("eat"), QStringLiteral("يأكل")};
    const GameRecord::WordPair chosen{QStringLiteral("zzz"), QStringLiteral("yyy")};
    // Ali misses big twice here and once in the next game, and eat and run once each; Mona's three
    // misses of run and the chosen pairs in wrongPairs must not count.
    QVERIFY(store.record(sampleGame(QStringLiteral("Ali"), 4, 3, {chosen, chosen}, {a, b, a})));
    QVERIFY(store.record(sampleGame(QStringLiteral("Ali"), 6, 2, {chosen}, {c, a})));
    QVERIFY(store.record(sampleGame(QStringLiteral("Mona"), 6, 3, {}, {b, b, b})));

    const QList<MissedPair> missed = store.mostMissed(QStringLiteral("Ali"));
    QCOMPARE(missed.size(), 3);
    QCOMPARE(missed.at(0).first, a.first);
    QCOMPARE(missed.at(0).count, 3);
    // Ties in alphabetical order; another pupil's misses do not count.
    QCOMPARE(missed.at(1).first, c.first);
    QCOMPARE(missed.at(1).count, 1);
    // eat sorts before run, so it comes second.
    QCOMPARE(missed.at(2).first, b.first);
    QCOMPARE(missed.at(2).count, 1);
    // The second argument caps the list.
    QCOMPARE(store.mostMissed(QStringLiteral("Ali"), 1).size(), 1);
}

// Writes a version-1 database by hand with its own connection, then opens it with the store and
// checks the upgrade to the current version.
void tst_RecordStore::migratesFromFirstVersion()
{
    QFETCH(bool, postgres);
    if (postgres && !m_pgStarted)
        QSKIP(qPrintable(m_pg.why()));
    const QString location = freshLocation();

    // A database as the first version of the program left it.
    {
        const QString name = QStringLiteral("first-version");
        QSqlDatabase db = rawConnection(name, location, postgres);
        QVERIFY(db.open());
        // The id column must fill itself: SERIAL in PostgreSQL, INTEGER PRIMARY KEY in SQLite.
        const QString key = postgres ? QStringLiteral("SERIAL PRIMARY KEY") : QStringLiteral("INTEGER PRIMARY KEY");
        // The version-1 tables have no outcome column and no table for missed pairs; the schema
        // version is kept in SQLite's user_version and in a zelm_schema row on PostgreSQL.
        const QStringList script{
            QStringLiteral("CREATE TABLE pupils (id %1, name TEXT NOT NULL UNIQUE)").arg(key),
            QStringLiteral("CREATE TABLE games (id %1, pupil_id INTEGER NOT NULL REFERENCES pupils(id),"
                           " played_at TEXT NOT NULL, list_file TEXT NOT NULL, subject TEXT NOT NULL,"
                           " board_size INTEGER NOT NULL, pairs_dealt INTEGER NOT NULL,"
                           " right_tries INTEGER NOT NULL, wrong_tries INTEGER NOT NULL, rating TEXT NOT NULL,"
                           " seconds_used INTEGER NOT NULL, tokens_used INTEGER NOT NULL,"
                           " challenge INTEGER NOT NULL, no_cover INTEGER NOT NULL)").arg(key),
            QStringLiteral("CREATE TABLE wrong_pairs (game_id INTEGER NOT NULL REFERENCES games(id),"
                           " first_word TEXT NOT NULL, second_word TEXT NOT NULL)"),
            QStringLiteral("INSERT INTO pupils (name) VALUES ('Omar')"),
            QStringLiteral("INSERT INTO games (pupil_id, played_at, list_file, subject, board_size, pairs_dealt,"
                           " right_tries, wrong_tries, rating, seconds_used, tokens_used, challenge, no_cover)"
                           " VALUES (1, '2026-01-05T08:00:00Z', 'a.zelm', 'A', 16, 8, 8, 0, 'Excellent', 40, 0, 0, 0)"),
            QStringLiteral("INSERT INTO games (pupil_id, played_at, list_file, subject, board_size, pairs_dealt,"
                           " right_tries, wrong_tries, rating, seconds_used, tokens_used, challenge, no_cover)"
                           " VALUES (1, '2026-01-06T08:00:00Z', 'a.zelm', 'A', 16, 8, 3, 4, '', 90, 2, 1, 0)"),
            QStringLiteral("INSERT INTO wrong_pairs VALUES (2, 'sun', 'قمر')"),
            postgres ? QStringLiteral("CREATE TABLE zelm_schema (version INTEGER NOT NULL)")
                     : QStringLiteral("PRAGMA user_version = 1"),
        };
        for (const QString &sql : script) {
            QSqlQuery q(db);
            QVERIFY2(q.exec(sql), qPrintable(sql + u' ' + q.lastError().text()));
        }
        // The version row goes in after the script has made the table.
        if (postgres)
            QVERIFY(QSqlQuery(db).exec(QStringLiteral("INSERT INTO zelm_schema VALUES (1)")));
        db.close();
    }
    // Only after db is closed and out of scope is the connection removed.
    QSqlDatabase::removeDatabase(QStringLiteral("first-version"));

    RecordStore store;
    QVERIFY2(store.open(location), qPrintable(store.lastError()));
    QCOMPARE(store.databaseVersion(), RecordStore::schemaVersion);
    const QList<GameRecord> games = store.games(QStringLiteral("Omar"));
    QCOMPARE(games.size(), 2);
    // Neither old game has a stored outcome, yet the one with all 8 right reads as won and the one
    // with 3 right as timed out.
    QCOMPARE(games.at(0).outcome, GameRecord::Won);
    QCOMPARE(games.at(1).outcome, GameRecord::TimedOut);
    QCOMPARE(games.at(1).tokensUsed, 2);
    QCOMPARE(games.at(1).wrongPairs.size(), 1);
    // And it takes new games after the migration.
    QVERIFY(store.record(sampleGame(QStringLiteral("Omar"), 8, 0)));
    QCOMPARE(store.games(QStringLiteral("Omar")).size(), 3);
}

// Creates a database with the store, bumps its version to 99 behind the store's back, and expects
// the next open to fail with a message containing "newer" and to leave the store closed.
void tst_RecordStore::newerSchemaIsRefused()
{
    QFETCH(bool, postgres);
    if (postgres && !m_pgStarted)
        QSKIP(qPrintable(m_pg.why()));
    const QString location = freshLocation();
    {
        RecordStore store;
        QVERIFY(store.open(location));
        // This store is destroyed at the end of the block, before the raw connection writes.
        QVERIFY(store.record(sampleGame(QStringLiteral("Hana"), 8, 0)));
    }
    {
        QSqlDatabase db = rawConnection(QStringLiteral("newer"), location, postgres);
        QVERIFY(db.open());
        QVERIFY(QSqlQuery(db).exec(postgres ? QStringLiteral("UPDATE zelm_schema SET version = 99")
                                            : QStringLiteral("PRAGMA user_version = 99")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("newer"));
    RecordStore store;
    QVERIFY(!store.open(location));
    QVERIFY(store.lastError().contains(QStringLiteral("newer")));
    QVERIFY(!store.isOpen());
}

void tst_RecordStore::exportCsv()
{
    RecordStore store;
    QVERIFY(store.open(m_dir.filePath(QStringLiteral("export.sqlite"))));
    QVERIFY(store.record(sampleGame(QStringLiteral("ليلى"), 5, 2,
                                    {{QStringLiteral("a, b"), QStringLiteral("ج")}})));
    const QByteArray csv = store.exportCsv();
    // Starts with the UTF-8 byte order mark; the rest is split on CRLF.
    QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
    const QStringList lines = QString::fromUtf8(csv.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // One header line and one line for the single game.
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines.at(0).startsWith(QStringLiteral("pupil,played,")));
    // Arabic kept; a field with a comma or a quote is quoted, quotes doubled.
    QVERIFY2(lines.at(1).startsWith(QStringLiteral("ليلى,2026-12-01T")), qPrintable(lines.at(1)));
    QVERIFY(lines.at(1).contains(QStringLiteral(",\"الحيوانات, 1, \"\"animals\"\"\",")));
    // 5 right out of 5 + 2 tries is 0.714, written as 0.71.
    QVERIFY(lines.at(1).contains(QStringLiteral(",0.71,")));
    // The outcome is followed by the wrong pairs, written as first = second; this one holds a
    // comma, so it is quoted.
    QVERIFY(lines.at(1).endsWith(QStringLiteral(",timed out,\"a, b = ج\"")));
}

void tst_RecordStore::sqliteFileIsPrivateAndJournalled()
{
    // Neither folder exists yet; open must create them.
    const QString path = m_dir.filePath(QStringLiteral("sub/folder/records.sqlite"));
    RecordStore store;
    QVERIFY2(store.open(path), qPrintable(store.lastError()));
    QVERIFY(store.record(sampleGame(QStringLiteral("Zaid"), 8, 0)));
    // With the user bits masked out, only owner read and write may remain: no group or other
    // access.
    QCOMPARE(QFile::permissions(path) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
             QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // The journal mode is kept in the file: a second connection sees it.
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peek"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery mode(db);
        QVERIFY(mode.exec(QStringLiteral("PRAGMA journal_mode")) && mode.next());
        QCOMPARE(mode.value(0).toString(), QStringLiteral("wal"));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("peek"));
}

void tst_RecordStore::corruptFileIsRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Three kinds of file that are not usable databases: plain text, the SQLite magic header
    // followed by 0xFF bytes, and bytes that are all 0x01.
    QTest::newRow("text") << QByteArray("these are not records\n").repeated(50);
    QByteArray header("SQLite format 3");
    header.append('\0');
    header.append(QByteArray(4096, '\xff'));
    QTest::newRow("damaged header") << header;
    QTest::newRow("binary") << QByteArray(8192, '\x01');
}

void tst_RecordStore::corruptFileIsRefused()
{
    QFETCH(QByteArray, bytes);
    // m_counter keeps the rows' file names apart.
    const QString path = m_dir.filePath(QStringLiteral("corrupt-%1.sqlite").arg(++m_counter));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    RecordStore store;
    QVERIFY(!store.open(path));
    QVERIFY(!store.lastError().isEmpty());
    QVERIFY(!store.isOpen());
    // A store that failed to open refuses to record as well.
    QVERIFY(!store.record(sampleGame(QStringLiteral("x"), 1, 0)));
    // The file is left as it was for someone to look at.
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), bytes);
}

void tst_RecordStore::lockedDatabaseFailsQuicklyAndKeepsData()
{
    const QString path = m_dir.filePath(QStringLiteral("locked.sqlite"));
    RecordStore store;
    QVERIFY(store.open(path));
    QVERIFY(store.record(sampleGame(QStringLiteral("Rami"), 8, 0)));
    {
        // Another program holds the write lock.
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        other.setDatabaseName(path);
        QVERIFY(other.open());
        QSqlQuery lock(other);
        // BEGIN EXCLUSIVE plus an uncommitted insert keeps the write lock for the whole block.
        QVERIFY(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        QVERIFY(lock.exec(QStringLiteral("INSERT INTO pupils (name) VALUES ('holder')")));

        // The game carries wrong and missed pairs, so a partial write would show in games() or
        // mostMissed() afterwards.
        QVERIFY(!store.record(sampleGame(QStringLiteral("Rami"), 7, 1, {{QStringLiteral("a"), QStringLiteral("b")}},
                                         {{QStringLiteral("a"), QStringLiteral("c")}})));
        QVERIFY(!store.lastError().isEmpty());

        // Rolling back drops the holder row and frees the lock before the connection is removed.
        QVERIFY(lock.exec(QStringLiteral("ROLLBACK")));
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
    // Nothing of the failed game was written; the store works again.
    QCOMPARE(store.games(QStringLiteral("Rami")).size(), 1);
    QVERIFY(store.mostMissed(QStringLiteral("Rami")).isEmpty());
    QVERIFY(store.games(QStringLiteral("Rami")).first().wrongPairs.isEmpty());
    QVERIFY(store.record(sampleGame(QStringLiteral("Rami"), 6, 0)));
    QCOMPARE(store.games(QStringLiteral("Rami")).size(), 2);
}

// The socket folder named in the URL does not exist, so the connection must fail; the case is
// skipped without Qt's PostgreSQL driver.
void tst_RecordStore::unreachableServerFails()
{
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")))
        QSKIP("Qt's PostgreSQL driver (libqt6sql6-psql) is not installed");
    RecordStore store;
    QVERIFY(!store.open(QStringLiteral("postgresql://zelm@localhost/none?host=%1").arg(m_dir.filePath(QStringLiteral("nosocket")))));
    QVERIFY(!store.lastError().isEmpty());
    QVERIFY(!store.isOpen());
}

QTEST_GUILESS_MAIN(tst_RecordStore)
#include "tst_recordstore.moc"
