// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pairlistdocument.h"

#include <QByteArray>
#include <QString>

// The ".zelm" file: three header lines, an optional duration digit, then one
// pair line per entry; Windows-1256 with CR LF after every line.
namespace PairListFile {

// Files beyond this size are refused rather than read into memory.
constexpr qint64 maxFileSize = 64 * 1024 * 1024;

// Why a read or write failed, for the teacher.
enum class Failure {
    None,
    DiskFull,
    NoPermission,
    NoFolder,
    BadName,      // the system refused the file name
    NoFile,
    NotPairList,  // not a plain file, or a fourth line that is no duration
    TooBig,
    Other,
};

// The bytes the writer puts into a file.
QByteArray encode(const PairList &list);

// Writes through a temporary file in the same folder, so a failure leaves any
// file already at `path` as it was and nothing else behind.
bool write(const PairList &list, const QString &path, QString *error = nullptr, Failure *why = nullptr);
bool write(const PairListDocument &document, const QString &path, QString *error = nullptr,
           Failure *why = nullptr);

// Reads `bytes` into `list` as the reader orders it: without `append` the pairs
// are replaced. On failure `list` is left exactly as it was.
bool decode(const QByteArray &bytes, bool append, PairList &list, QString *error = nullptr);

// The bytes of the list file at `path` (pair list or table), or false with
// the teacher's words and the reason of the failure.
bool readBytes(const QString &path, QByteArray &bytes, QString *error = nullptr, Failure *why = nullptr);

// Reads the file at `path`; on failure the list or document is left untouched.
bool read(const QString &path, bool append, PairList &list, QString *error = nullptr, Failure *why = nullptr);
bool read(const QString &path, bool append, PairListDocument &document, QString *error = nullptr,
          Failure *why = nullptr);

// Text encoding of the files. Arabic presentation forms (ligatures pasted
// from PDF files) are written as their ordinary letters, Arabic-Indic digits
// as 0-9; whatever the code page still lacks becomes '?'.
QString foldPresentationForms(const QString &text);
// The characters of the list that the code page lacks and the writer turns
// into '?', each once, in the order they first appear.
QString lostCharacters(const PairList &list);

}
