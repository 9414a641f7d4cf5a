// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// Text files of teachers: read whole, decoded and split into lines by the
// rules the caller chooses. Every reader of lists and sentences goes through
// here, so that a file reads the same in every exercise.
namespace TextFile {

// Lines always end at CR LF and at a lone CR, and a lone LF stays part of its
// line. Files from editors that end lines with LF alone hold no CR LF; the
// rule says what ends their lines.
enum class LineEnds {
    CrOnly,         // LF never ends a line
    LfWithoutCrLf,  // a file without CR LF ends lines at every LF and every CR
    LfWithoutCr,    // a file without any CR ends lines at every LF
};

// UTF-8 with a byte-order mark, valid UTF-8 that uses multi-byte sequences,
// or else Windows-1256.
bool looksLikeUtf8(const QByteArray &bytes);
QString decode(const QByteArray &bytes);

// Calls `sink` with each decoded line, in order, while it answers true. An
// empty input gives no line; the last line needs no end.
void forEachLine(const QByteArray &bytes, LineEnds ends, const std::function<bool(QString &&)> &sink);
QStringList lines(const QByteArray &bytes, LineEnds ends);

struct Contents
{
    enum Status {
        Ok,
        NoFile,     // nothing at the path, in a folder that is there
        NoFolder,   // the folder is missing too
        NotAFile,   // a folder, pipe or device: a pipe would never end
        TooBig,     // beyond the caller's limit, before or while reading
        NotOpened,  // the system refused to open it (permissions, mostly)
        ReadError,  // it broke off; `bytes` holds what came before
    };
    Status status = NoFile;
    QByteArray bytes;
    bool readable = false; // what the permissions said, when it was not opened
    int systemError = 0;   // errno of a failed open
    QString message;       // the system's words for a failure
};

// Reads a plain file of at most `maxSize` bytes.
Contents read(const QString &path, qint64 maxSize);

}
