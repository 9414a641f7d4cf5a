// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "folderlistview.h"

#include "filesystem.h"
#include "fonts.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QStyle>

namespace FolderListView {

QListWidget *make(QWidget *parent, const QRect &geometry, std::function<void(const QString &path)> open)
{
    auto *list = new QListWidget(parent);
    list->setObjectName(QStringLiteral("Dir1"));
    list->setGeometry(geometry);
    list->setFont(Fonts::sans(9));
    list->setIconSize(QSize(16, 16));
    // The item's UserRole path goes to open, not its shown text, because the text carries
    // indentation and, below the drive, only the last name.
    QObject::connect(list, &QListWidget::itemActivated, list, [open](QListWidgetItem *item) {
        open(item->data(Qt::UserRole).toString());
    });
    return list;
}

void show(QListWidget *list, const QStringList &trail, const QString &current, const QStringList &subfolders)
{
    list->clear();
    const QIcon open = list->style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = list->style()->standardIcon(QStyle::SP_DirIcon);
    int depth = 0;
    for (const QString &path : trail) {
        // The drive is shown whole and the rest by their last name, and cleanPath drops a trailing
        // '/' that would leave fileName empty; for "/", "/usr", "/usr/share" the rows read "/", "
        // usr", "    share", and the subfolders follow at six spaces.
        const QString name = depth == 0 ? path : QFileInfo(QDir::cleanPath(path)).fileName();
        auto *item = new QListWidgetItem(open, QString(depth * 2, QLatin1Char(' ')) + name, list);
        item->setData(Qt::UserRole, path);
        ++depth;
    }
    for (const QString &name : subfolders) {
        auto *item = new QListWidgetItem(closed, QString(depth * 2, QLatin1Char(' ')) + name, list);
        item->setData(Qt::UserRole, FileNames::join(current, name));
    }
    // The current folder is the last trail row; with an empty trail this is -1, which leaves no
    // row current.
    list->setCurrentRow(int(trail.size()) - 1);
}

QStringList trailTo(const QString &path)
{
    QStringList trail;
    // An empty path gives an empty trail rather than the working folder QDir would take it for.
    if (path.isEmpty())
        return trail;
    QDir dir(path);
    trail.prepend(dir.absolutePath());
    // Each successful cdUp adds the parent in front until it fails at the top, so "/usr/share"
    // gives "/", "/usr", "/usr/share".
    while (dir.cdUp())
        trail.prepend(dir.absolutePath());
    return trail;
}

void showDrives(QComboBox *box, const QStringList &drives, const QString &current)
{
    QStringList shown;
    for (int i = 0; i < box->count(); ++i)
        shown << box->itemText(i);
    if (shown != drives) {
        box->clear();
        box->addItems(drives);
    }
    // indexOf gives -1 when current is not among the drives, which leaves the box with nothing
    // chosen.
    box->setCurrentIndex(int(drives.indexOf(current)));
}

}
