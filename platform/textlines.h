// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

// The Arabic single-byte code page in which lists are stored.
namespace Cp1256 {
QString decode(QByteArrayView bytes);
// A character the code page lacks becomes '?'.
QByteArray encode(const QString &text);
// The byte of one character, or -1 when the code page lacks it. Arabic-Indic
// digits, which it lacks, are stored as the ASCII digits.
int byteFor(char16_t c);
}

// Text files read and written line by line.
namespace TextLines {
// Every line, the last included, ends with CR LF; a CR inside a line is
// written as a space.
QByteArray join(const QStringList &lines);
}
