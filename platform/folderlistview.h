#pragma once

#include <QStringList>

class QListWidget;

// Draws a folder list: the folders from the drive down to the current one,
// each indented under the one before, then the current folder's subfolders.
// Every item holds its full path as Qt::UserRole data.
namespace FolderListView {
void show(QListWidget *list, const QStringList &trail, const QString &current, const QStringList &subfolders);
}
