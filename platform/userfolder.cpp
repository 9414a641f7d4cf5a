#include "userfolder.h"

#include <QDir>
#include <QStandardPaths>

QString DocumentsUserFolder::sentencesPath() const
{
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        documents = QDir::homePath();
    return QDir(documents).filePath(QStringLiteral("Zelm sentences"));
}
