// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recordstore.h"

#include <QAtomicInt>
#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QUrlQuery>
#include <QVariant>

namespace {

// Shared by all stores, so each store gets its own connection name ("records-0", "records-1", and
// so on), and close() on one never removes another's connection; it is atomic for stores made on
// different threads.
QAtomicInt connectionCounter;

QString outcomeName(GameRecord::Outcome outcome)
{
    switch (outcome) {
    case GameRecord::Won:
        return QStringLiteral("won");
    case GameRecord::TimedOut:
        return QStringLiteral("timed out");
    case GameRecord::Abandoned:
        break;
    }
    return QStringLiteral("abandoned");
}

// A null QString is bound as SQL NULL; the columns hold empty text instead.
QString text(const QString &s)
{
    return s.isNull() ? QStringLiteral("") : s;
}

QString csvField(const QString &text)
{
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    QString quoted = text;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

} // namespace

RecordStore::RecordStore()
    : m_connection(QStringLiteral("records-%1").arg(connectionCounter.fetchAndAddRelaxed(1)))
{
}

RecordStore::~RecordStore()
{
    close();
}

// Always returns false, so callers can write "return fail(...)". An empty error leaves only the
// description in m_error.
bool RecordStore::fail(const QString &what, const QString &error)
{
    m_error = error.isEmpty() ? what : what + QStringLiteral(": ") + error;
    return false;
}

bool RecordStore::open(const QString &location)
{
    // Any earlier connection under this store's name is removed first, so open() can be called
    // again with another location.
    close();
    const QUrl url(location);
    const QString scheme = url.scheme().toLower();
    // Only a postgresql: or postgres: URL selects the server; any other location is taken as an
    // SQLite file.
    m_postgres = scheme == QLatin1String("postgresql") || scheme == QLatin1String("postgres");
    QSqlDatabase db;
    if (m_postgres) {
        db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_connection);
        // A "host" query item, used for a socket folder, overrides the URL's host name.
        const QString socketFolder = QUrlQuery(url).queryItemValue(QStringLiteral("host"), QUrl::FullyDecoded);
        db.setHostName(!socketFolder.isEmpty() ? socketFolder : url.host());
        if (url.port() > 0)
            db.setPort(url.port());
        db.setUserName(url.userName(QUrl::FullyDecoded));
        db.setPassword(url.password(QUrl::FullyDecoded));
        // The URL path without its leading "/" is the database name, so a path of "/school" names
        // the database "school".
        db.setDatabaseName(url.path(QUrl::FullyDecoded).mid(1));
        // A school's server that does not answer must not hold up a lesson.
        db.setConnectOptions(QStringLiteral("connect_timeout=3"));
    } else {
        // "sqlite:" is 7 characters, so "sqlite:/data/records.db" becomes "/data/records.db"; a
        // location without that scheme is used as it stands.
        const QString path = scheme == QLatin1String("sqlite") ? location.mid(7) : location;
        if (path.isEmpty())
            return fail(QStringLiteral("no records file given"), {});
        // The folder is made first, so a new records file can be created in a folder that does not
        // yet exist.
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (!QFileInfo::exists(path)) {
            // Created before SQLite sees it, so that it (and the journal files
            // SQLite gives the same mode) is readable by its owner only.
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly))
                return fail(QStringLiteral("cannot create %1").arg(path), file.errorString());
            file.close();
            file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
        db.setDatabaseName(path);
        // Another computer's or program's lock is waited for briefly, never
        // long enough to hold up the game that is ending.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=500"));
    }
    if (!db.isValid()) {
        // Each local handle is released before close(), so that removeDatabase() finds no copy of
        // the connection still in use.
        db = QSqlDatabase();
        close();
        return fail(QStringLiteral("no Qt SQL driver for %1").arg(m_postgres ? "PostgreSQL" : "SQLite"), {});
    }
    if (!db.open()) {
        const QString error = db.lastError().text();
        db = QSqlDatabase();
        close();
        return fail(QStringLiteral("cannot open the records"), error);
    }
    db = QSqlDatabase();
    // SQLite only. WAL journaling lets readers go on while a game is being written.
    if (!m_postgres && !exec(QStringLiteral("PRAGMA journal_mode=WAL"))) {
        close();
        return false;
    }
    if (!migrate()) {
        // The message is saved and put back around close(), so the caller sees why the update
        // failed.
        const QString error = m_error;
        close();
        m_error = error;
        return false;
    }
    m_error.clear();
    return true;
}

void RecordStore::close()
{
    if (QSqlDatabase::contains(m_connection)) {
        {
            QSqlDatabase db = QSqlDatabase::database(m_connection, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_connection);
    }
}

// contains() is checked first, since database() on an unknown name would only give an invalid
// handle and a warning.
bool RecordStore::isOpen() const
{
    return QSqlDatabase::contains(m_connection) && QSqlDatabase::database(m_connection, false).isOpen();
}

bool RecordStore::exec(const QString &sql)
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    if (!query.exec(sql))
        return fail(QStringLiteral("records: %1").arg(sql.left(60)), query.lastError().text());
    return true;
}

// Returns -1 when the version cannot be read, such as for a file that is not an SQLite database.
// SQLite keeps the version in user_version, which is 0 for a new file. PostgreSQL keeps it in the
// one-row table zelm_schema, and a missing table means 0.
int RecordStore::databaseVersion() const
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    if (!m_postgres) {
        if (query.exec(QStringLiteral("PRAGMA user_version")) && query.next())
            return query.value(0).toInt();
        m_error = query.lastError().text();
        return -1;
    }
    if (!query.exec(QStringLiteral("SELECT to_regclass('zelm_schema') IS NOT NULL")) || !query.next()) {
        m_error = query.lastError().text();
        return -1;
    }
    if (!query.value(0).toBool())
        return 0;
    if (query.exec(QStringLiteral("SELECT version FROM zelm_schema")) && query.next())
        return query.value(0).toInt();
    return 0;
}

bool RecordStore::setVersion(int version)
{
    if (!m_postgres)
        return exec(QStringLiteral("PRAGMA user_version = %1").arg(version));
    // Deleting before inserting keeps exactly one row in zelm_schema.
    return exec(QStringLiteral("CREATE TABLE IF NOT EXISTS zelm_schema (version INTEGER NOT NULL)"))
        && exec(QStringLiteral("DELETE FROM zelm_schema"))
        && exec(QStringLiteral("INSERT INTO zelm_schema (version) VALUES (%1)").arg(version));
}

bool RecordStore::migrate()
{
    const int version = databaseVersion();
    if (version < 0)
        return fail(QStringLiteral("the records file is not a database"), m_error);
    // Records from a newer schema are refused rather than read with columns this code does not
    // know.
    if (version > schemaVersion)
        return fail(QStringLiteral("the records were written by a newer version of the program"), {});
    if (version == schemaVersion)
        return true;

    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    // All steps run in one transaction, so a failed update leaves the old schema untouched; both
    // SQLite and PostgreSQL roll back table changes.
    if (!db.transaction())
        return fail(QStringLiteral("cannot update the records"), db.lastError().text());
    // SERIAL on PostgreSQL and INTEGER PRIMARY KEY on SQLite both assign ids on insert, which the
    // RETURNING id queries rely on.
    const QString key = m_postgres ? QStringLiteral("SERIAL PRIMARY KEY") : QStringLiteral("INTEGER PRIMARY KEY");
    bool ok = true;
    // Steps are cumulative: a new database (0) runs both blocks, and one at version 1 runs only
    // the second.
    if (version < 1) {
        ok = ok && exec(QStringLiteral("CREATE TABLE pupils (id %1, name TEXT NOT NULL UNIQUE)").arg(key));
        ok = ok && exec(QStringLiteral(
                       "CREATE TABLE games (id %1, pupil_id INTEGER NOT NULL REFERENCES pupils(id),"
                       " played_at TEXT NOT NULL, list_file TEXT NOT NULL, subject TEXT NOT NULL,"
                       " board_size INTEGER NOT NULL, pairs_dealt INTEGER NOT NULL,"
                       " right_tries INTEGER NOT NULL, wrong_tries INTEGER NOT NULL, rating TEXT NOT NULL,"
                       " seconds_used INTEGER NOT NULL, tokens_used INTEGER NOT NULL,"
                       " challenge INTEGER NOT NULL, no_cover INTEGER NOT NULL)")
                            .arg(key));
        ok = ok && exec(QStringLiteral(
                       "CREATE TABLE wrong_pairs (game_id INTEGER NOT NULL REFERENCES games(id),"
                       " first_word TEXT NOT NULL, second_word TEXT NOT NULL)"));
    }
    if (version < 2) {
        // How each game ended; games from before are won when every pair was
        // found, else they ran out of time.
        ok = ok && exec(QStringLiteral("ALTER TABLE games ADD COLUMN outcome INTEGER NOT NULL DEFAULT 2"));
        // The numbers follow the order of GameRecord::Outcome: 0 is Won, 1 is TimedOut, 2 is
        // Abandoned. With 8 pairs dealt, 8 right tries give 0 and 5 give 1. The default 2 applies
        // to rows inserted without an outcome.
        ok = ok && exec(QStringLiteral("UPDATE games SET outcome = CASE WHEN right_tries >= pairs_dealt"
                                       " THEN 0 ELSE 1 END"));
        ok = ok && exec(QStringLiteral("CREATE INDEX games_by_pupil ON games (pupil_id, played_at)"));
        ok = ok && exec(QStringLiteral("CREATE INDEX wrong_pairs_by_game ON wrong_pairs (game_id)"));
        // The list's pairs behind each wrong try, for the most-missed words.
        ok = ok && exec(QStringLiteral(
                       "CREATE TABLE missed_pairs (game_id INTEGER NOT NULL REFERENCES games(id),"
                       " first_word TEXT NOT NULL, second_word TEXT NOT NULL)"));
        ok = ok && exec(QStringLiteral("CREATE INDEX missed_pairs_by_game ON missed_pairs (game_id)"));
    }
    // Each exec is reached only while ok holds, so m_error keeps the message of the first step
    // that failed.
    ok = ok && setVersion(schemaVersion);
    if (!ok) {
        const QString error = m_error;
        db.rollback();
        m_error = error;
        return false;
    }
    if (!db.commit())
        return fail(QStringLiteral("cannot update the records"), db.lastError().text());
    return true;
}

// Returns the pupil's id (above 0), 0 when the name is unknown and create is false, or -1 on a
// database error with m_error set.
int RecordStore::pupilId(const QString &name, bool create)
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT id FROM pupils WHERE name = ?"));
    query.addBindValue(name);
    if (!query.exec()) {
        fail(QStringLiteral("cannot read the pupils"), query.lastError().text());
        return -1;
    }
    if (query.next())
        return query.value(0).toInt();
    if (!create)
        return 0;
    // The new id is read back with RETURNING rather than a second query.
    query.prepare(QStringLiteral("INSERT INTO pupils (name) VALUES (?) RETURNING id"));
    query.addBindValue(name);
    if (!query.exec() || !query.next()) {
        fail(QStringLiteral("cannot add the pupil"), query.lastError().text());
        return -1;
    }
    return query.value(0).toInt();
}

bool RecordStore::record(const GameRecord &game)
{
    if (!isOpen())
        return fail(QStringLiteral("the records are not open"), {});
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (!db.transaction())
        return fail(QStringLiteral("cannot write the records"), db.lastError().text());
    // Every failure after the transaction began ends it, so no game is left without its pairs and
    // no pupil is added without a game.
    auto rollback = [&](const QString &what, const QString &error) {
        db.rollback();
        return fail(what, error);
    };

    // Names are trimmed, so " Ana " and "Ana" share one pupil; a blank name is recorded under
    // noName().
    const QString name = game.pupil.trimmed().isEmpty() ? noName() : game.pupil.trimmed();
    const int pupil = pupilId(name, true);
    if (pupil <= 0)
        return rollback(m_error, {});

    QSqlQuery query(db);
    query.prepare(QStringLiteral(
        "INSERT INTO games (pupil_id, played_at, list_file, subject, board_size, pairs_dealt, right_tries,"
        " wrong_tries, rating, seconds_used, tokens_used, challenge, no_cover, outcome)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING id"));
    const QDateTime played = game.played.isValid() ? game.played : QDateTime::currentDateTimeUtc();
    query.addBindValue(pupil);
    // Stored as UTC ISO text, so text order matches time order for ORDER BY played_at.
    query.addBindValue(played.toUTC().toString(Qt::ISODate));
    query.addBindValue(text(game.listFile));
    query.addBindValue(text(game.subject));
    query.addBindValue(game.boardSize);
    query.addBindValue(game.pairsDealt);
    query.addBindValue(game.rightTries);
    query.addBindValue(game.wrongTries);
    query.addBindValue(text(game.rating));
    query.addBindValue(game.secondsUsed);
    query.addBindValue(game.tokensUsed);
    // Flags are stored as 0 or 1 and the outcome as its enum number.
    query.addBindValue(int(game.challenge));
    query.addBindValue(int(game.noCover));
    query.addBindValue(int(game.outcome));
    if (!query.exec() || !query.next())
        return rollback(QStringLiteral("cannot write the game"), query.lastError().text());
    const int gameId = query.value(0).toInt();
    // Releases the insert's result before further statements run on the same connection.
    query.finish();

    // The same insert serves both tables; only the fixed table names here are put into the SQL.
    for (const auto &[table, list] : {std::pair{QStringLiteral("wrong_pairs"), &game.wrongPairs},
                                      std::pair{QStringLiteral("missed_pairs"), &game.missedPairs}}) {
        if (list->isEmpty())
            continue;
        QSqlQuery pairs(db);
        pairs.prepare(QStringLiteral("INSERT INTO %1 (game_id, first_word, second_word) VALUES (?, ?, ?)").arg(table));
        for (const GameRecord::WordPair &p : *list) {
            // Values are bound by position, so the prepared statement is reused for each pair.
            pairs.bindValue(0, gameId);
            pairs.bindValue(1, text(p.first));
            pairs.bindValue(2, text(p.second));
            if (!pairs.exec())
                return rollback(QStringLiteral("cannot write the pairs of the game"), pairs.lastError().text());
        }
    }
    if (!db.commit())
        return rollback(QStringLiteral("cannot write the records"), db.lastError().text());
    return true;
}

QStringList RecordStore::pupils() const
{
    QStringList names;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    // Sorted by name. On failure, the list is empty and m_error holds the reason.
    if (!query.exec(QStringLiteral("SELECT name FROM pupils ORDER BY name"))) {
        m_error = query.lastError().text();
        return names;
    }
    while (query.next())
        names << query.value(0).toString();
    return names;
}

QList<GameRecord> RecordStore::games(const QString &pupil) const
{
    QList<GameRecord> games;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral(
        "SELECT g.id, g.played_at, g.list_file, g.subject, g.board_size, g.pairs_dealt, g.right_tries,"
        " g.wrong_tries, g.rating, g.seconds_used, g.tokens_used, g.challenge, g.no_cover, g.outcome"
        " FROM games g JOIN pupils p ON p.id = g.pupil_id WHERE p.name = ? ORDER BY g.played_at, g.id"));
    query.addBindValue(pupil);
    if (!query.exec()) {
        m_error = query.lastError().text();
        return games;
    }
    // Maps each game's id to its position in games, so the pair rows can be attached in one pass.
    QHash<int, int> indexById;
    while (query.next()) {
        GameRecord g;
        g.pupil = pupil;
        g.played = QDateTime::fromString(query.value(1).toString(), Qt::ISODate);
        g.listFile = query.value(2).toString();
        g.subject = query.value(3).toString();
        g.boardSize = query.value(4).toInt();
        g.pairsDealt = query.value(5).toInt();
        g.rightTries = query.value(6).toInt();
        g.wrongTries = query.value(7).toInt();
        g.rating = query.value(8).toString();
        g.secondsUsed = query.value(9).toInt();
        g.tokensUsed = query.value(10).toInt();
        g.challenge = query.value(11).toInt() != 0;
        g.noCover = query.value(12).toInt() != 0;
        // Clamped to the three outcomes, so an unexpected stored number still gives a valid enum.
        g.outcome = GameRecord::Outcome(qBound(0, query.value(13).toInt(), 2));
        indexById.insert(query.value(0).toInt(), int(games.size()));
        games.append(g);
    }
    for (const QString &table : {QStringLiteral("wrong_pairs"), QStringLiteral("missed_pairs")}) {
        QSqlQuery pairs(db);
        pairs.setForwardOnly(true);
        pairs.prepare(QStringLiteral(
            "SELECT w.game_id, w.first_word, w.second_word FROM %1 w JOIN games g ON g.id = w.game_id"
            " JOIN pupils p ON p.id = g.pupil_id WHERE p.name = ? ORDER BY w.game_id").arg(table));
        pairs.addBindValue(pupil);
        // A failed pair query leaves the games without those pairs rather than failing the whole
        // read.
        if (!pairs.exec())
            continue;
        while (pairs.next()) {
            const int index = indexById.value(pairs.value(0).toInt(), -1);
            if (index < 0)
                continue;
            GameRecord &g = games[index];
            (table == QLatin1String("wrong_pairs") ? g.wrongPairs : g.missedPairs)
                .append({pairs.value(1).toString(), pairs.value(2).toString()});
        }
    }
    return games;
}

QList<MissedPair> RecordStore::mostMissed(const QString &pupil, int limit) const
{
    QList<MissedPair> missed;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(QStringLiteral(
        "SELECT w.first_word, w.second_word, COUNT(*) AS n FROM missed_pairs w"
        " JOIN games g ON g.id = w.game_id JOIN pupils p ON p.id = g.pupil_id WHERE p.name = ?"
        " GROUP BY w.first_word, w.second_word ORDER BY n DESC, w.first_word, w.second_word LIMIT ?"));
    query.addBindValue(pupil);
    query.addBindValue(limit);
    if (!query.exec()) {
        m_error = query.lastError().text();
        return missed;
    }
    while (query.next())
        missed.append({query.value(0).toString(), query.value(1).toString(), query.value(2).toInt()});
    return missed;
}

QByteArray RecordStore::exportCsv() const
{
    QString csv = QStringLiteral(
        "pupil,played,list file,subject,board size,pairs dealt,right tries,wrong tries,accuracy,rating,"
        "seconds used,tokens used,challenge,no cover,outcome,wrong pairs\r\n");
    // Pupils and their games are read again for the export, so it does not depend on which pupil a
    // window shows.
    for (const QString &pupil : pupils()) {
        for (const GameRecord &g : games(pupil)) {
            QStringList wrong;
            for (const GameRecord::WordPair &p : g.wrongPairs)
                wrong << p.first + QStringLiteral(" = ") + p.second;
            const QStringList fields{pupil,
                                     g.played.toString(Qt::ISODate),
                                     g.listFile,
                                     g.subject,
                                     QString::number(g.boardSize),
                                     QString::number(g.pairsDealt),
                                     QString::number(g.rightTries),
                                     QString::number(g.wrongTries),
                                     QString::number(g.accuracy(), 'f', 2),
                                     g.rating,
                                     QString::number(g.secondsUsed),
                                     QString::number(g.tokensUsed),
                                     g.challenge ? QStringLiteral("yes") : QStringLiteral("no"),
                                     g.noCover ? QStringLiteral("yes") : QStringLiteral("no"),
                                     outcomeName(g.outcome),
                                     wrong.join(QStringLiteral("; "))};
            QStringList quoted;
            for (const QString &f : fields)
                quoted << csvField(f);
            // Every field is passed through csvField(), so a subject such as say "hi", ok is
            // written as "say ""hi"", ok"; rows end in CRLF.
            csv += quoted.join(u',') + QStringLiteral("\r\n");
        }
    }
    return QByteArray("\xEF\xBB\xBF") + csv.toUtf8();
}
