// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDir>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <unistd.h>

// A throwaway PostgreSQL cluster in a temporary folder, reached through a
// socket in that folder: no root, no port, gone when the test ends. Where the
// server's programs are not installed, available() is false and why() says so.
class PgCluster
{
public:
    // Each check stops at the first missing piece and leaves its reason for why(); only once the
    // server has started does available() turn true.
    bool start()
    {
        const QString bin = serverBin();
        if (bin.isEmpty())
            return failed(QStringLiteral("PostgreSQL's server programs (initdb, pg_ctl) are not installed"));
        if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")))
            return failed(QStringLiteral("Qt's PostgreSQL driver (libqt6sql6-psql) is not installed"));
        if (!m_dir.isValid())
            return failed(QStringLiteral("no temporary folder"));
        m_bin = bin;
        m_data = m_dir.filePath(QStringLiteral("data"));
        // The server refuses to run as root; it runs as the postgres account then.
        if (::geteuid() == 0) {
            // Running as root, the temporary folder is handed to the postgres account and every
            // later command goes through runuser as that account.
            if (QProcess::execute(QStringLiteral("chown"), {QStringLiteral("postgres"), m_dir.path()}) != 0)
                return failed(QStringLiteral("running as root, and no postgres account to run the server"));
            m_runAs = {QStringLiteral("runuser"), QStringLiteral("-u"), QStringLiteral("postgres"), QStringLiteral("--")};
        }
        // Trust authentication lets the zelm superuser connect without a password; the encoding
        // and the C locale are fixed here, and --no-sync skips flushing to disk.
        if (!run(QStringLiteral("initdb"), {QStringLiteral("-D"), m_data, QStringLiteral("-A"), QStringLiteral("trust"),
                                            QStringLiteral("-U"), QStringLiteral("zelm"), QStringLiteral("-E"),
                                            QStringLiteral("UTF8"), QStringLiteral("--locale=C"), QStringLiteral("--no-sync")}))
            return false;
        // -w waits until the server accepts connections; the options put its socket in the
        // temporary folder, leave listen_addresses empty so no TCP port is opened, and turn fsync
        // off.
        if (!run(QStringLiteral("pg_ctl"),
                 {QStringLiteral("-D"), m_data, QStringLiteral("-w"), QStringLiteral("-l"),
                  m_dir.filePath(QStringLiteral("server.log")), QStringLiteral("-o"),
                  QStringLiteral("-k %1 -c listen_addresses= -F").arg(m_dir.path()), QStringLiteral("start")}))
            return false;
        m_running = true;
        return true;
    }

    void stop()
    {
        // Immediate mode stops at once without waiting for clients; the flag is cleared even if
        // the stop fails, so a second call does nothing.
        if (m_running)
            run(QStringLiteral("pg_ctl"), {QStringLiteral("-D"), m_data, QStringLiteral("-m"), QStringLiteral("immediate"),
                                           QStringLiteral("-w"), QStringLiteral("stop")});
        m_running = false;
    }

    // Runs before any member is destroyed, so the server stops before its data folder is removed.
    ~PgCluster() { stop(); }

    bool available() const { return m_running; }
    QString why() const { return m_why; }

    // A new empty database in the cluster, as a location for RecordStore::open.
    QString newDatabase(const QString &name)
    {
        {
            // A named connection leaves the default one alone; the inner scope drops this handle
            // before removeDatabase, which expects no copy of it left.
            QSqlDatabase admin = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("pgcluster-admin"));
            // A host name that is a folder path makes the PostgreSQL client use the socket in that
            // folder.
            admin.setHostName(m_dir.path());
            admin.setUserName(QStringLiteral("zelm"));
            admin.setDatabaseName(QStringLiteral("postgres"));
            if (admin.open()) {
                // Dropping first lets a name be reused and still start empty; errors from either
                // statement are not checked.
                QSqlQuery(admin).exec(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(name));
                QSqlQuery(admin).exec(QStringLiteral("CREATE DATABASE %1").arg(name));
                admin.close();
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("pgcluster-admin"));
        // The socket folder travels as the host parameter of the returned location.
        return QStringLiteral("postgresql://zelm@localhost/%1?host=%2").arg(name, m_dir.path());
    }

private:
    static QString serverBin()
    {
        // An initdb on PATH wins, and its folder is taken as the one holding pg_ctl too.
        if (!QStandardPaths::findExecutable(QStringLiteral("initdb")).isEmpty())
            return QFileInfo(QStandardPaths::findExecutable(QStringLiteral("initdb"))).absolutePath();
        // Debian keeps the server's programs out of PATH, one folder per version.
        QDir versions(QStringLiteral("/usr/lib/postgresql"));
        // Version folders come in reverse name order, and the first holding both programs is used.
        const QStringList found = versions.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::Reversed);
        for (const QString &v : found) {
            const QString bin = versions.filePath(v + QStringLiteral("/bin"));
            if (QFileInfo::exists(bin + QStringLiteral("/initdb")) && QFileInfo::exists(bin + QStringLiteral("/pg_ctl")))
                return bin;
        }
        return {};
    }

    bool run(const QString &program, const QStringList &arguments)
    {
        QProcess p;
        // With m_runAs set, runuser becomes the started program and the server program one of its
        // arguments; otherwise the server program itself is started.
        QStringList command = m_runAs;
        command << m_bin + u'/' + program << arguments;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(command.takeFirst(), command);
        // A timeout after 60 seconds, a crash or a nonzero exit all count as failure, and the last
        // 400 characters of the merged output go into why().
        if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            return failed(program + QStringLiteral(" failed: ") + QString::fromLocal8Bit(p.readAll()).right(400));
        return true;
    }

    // Returns false so a caller can record the reason and leave in one statement.
    bool failed(const QString &why)
    {
        m_why = why;
        return false;
    }

    // Declared first, so it is destroyed last among the members.
    QTemporaryDir m_dir;
    QString m_bin, m_data, m_why;
    QStringList m_runAs;
    bool m_running = false;
};
