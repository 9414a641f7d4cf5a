// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

#include <functional>

class QComboBox;
class QListWidget;
class QRect;
class QWidget;

// Draws a folder list: the folders from the drive down to the current one,
// each indented under the one before, then the current folder's subfolders.
// Every item holds its full path as Qt::UserRole data.
namespace FolderListView {
// A folder list at `geometry` in `parent`; activating a row hands its path to `open`.
QListWidget *make(QWidget *parent, const QRect &geometry, std::function<void(const QString &path)> open);
void show(QListWidget *list, const QStringList &trail, const QString &current, const QStringList &subfolders);
// The folders from the drive down to `path`, the drive first.
QStringList trailTo(const QString &path);
// A drive list showing `drives` with `current` chosen; refilled only when
// the drives changed, so that an open drop-down is not disturbed.
void showDrives(QComboBox *box, const QStringList &drives, const QString &current);
}
