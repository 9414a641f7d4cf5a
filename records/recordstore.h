// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "records/gamerecord.h"

#include <QString>
#include <QStringList>

// Pupils' game records in a SQL database: SQLite by default, PostgreSQL for a
// school that keeps one database for many computers, through the same code.
// Each store owns one named Qt SQL connection.
class RecordStore
{
public:
    // The schema this code writes; older databases are brought up to it.
    static constexpr int schemaVersion = 2;
    // The pupil a game without a name is recorded under.
    static QString noName() { return QStringLiteral("no name"); }

    RecordStore();
    ~RecordStore();
    RecordStore(const RecordStore &) = delete;
    RecordStore &operator=(const RecordStore &) = delete;

    // location: a file path or "sqlite:PATH" for SQLite (the file is created,
    // readable by its owner only), or "postgresql://user:password@host:port/db"
    // ("?host=/socket/folder" for a local socket). False, with lastError(),
    // when the database cannot be opened or brought up to date.
    bool open(const QString &location);
    void close();
    bool isOpen() const;
    bool isPostgres() const { return m_postgres; }
    QString lastError() const { return m_error; }

    // Writes the game in one transaction; false leaves the database as it was.
    bool record(const GameRecord &game);

    QStringList pupils() const;
    // The pupil's games, oldest first.
    QList<GameRecord> games(const QString &pupil) const;
    // The pairs the pupil got wrong most often, most first.
    QList<MissedPair> mostMissed(const QString &pupil, int limit = 20) const;
    // Every game as CSV (UTF-8 with a BOM, comma-separated, quoted as needed).
    QByteArray exportCsv() const;

    // The schema version the open database has.
    int databaseVersion() const;

private:
    bool migrate();
    bool setVersion(int version);
    bool exec(const QString &sql);
    bool fail(const QString &what, const QString &error);
    int pupilId(const QString &name, bool create);

    QString m_connection;
    bool m_postgres = false;
    mutable QString m_error;
};
