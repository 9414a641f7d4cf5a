#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The Arabic single-byte code page in which lists are stored.
namespace Cp1256 {
QString decode(const QByteArray &bytes);
// A character the code page lacks becomes '?'.
QByteArray encode(const QString &text);
// The byte of one character, or -1 when the code page lacks it.
int byteFor(char16_t c);
}

// Text files read and written line by line.
namespace TextLines {
// A line ends at CR LF or at a lone CR; a lone LF stays part of the line.
// The last line needs no end; an empty input gives no line.
QList<QByteArray> split(const QByteArray &bytes);
// Every line, the last included, ends with CR LF.
QByteArray join(const QStringList &lines);
}
