// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "openfilemodel.h"

#include <QWidget>

class BrowserHost;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSvgRenderer;

// The file browser window: a thin border, no title bar, the lists, links,
// entries and buttons of the browser at their places, drawing OpenFileModel.
// Created by the main window when it shows the browser (set-up runs here) and
// deleted when closed; hidden, it keeps its state until shown again.
class OpenFile : public QWidget
{
    Q_OBJECT
public:
    OpenFile(QWidget *mainWindow, BrowserHost &host, const Services &services);
    ~OpenFile() override;

    OpenFileModel &model() { return m_model; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void nameControls(bool english);
    void sync();
    void syncFolders();
    void followPosition();

    OpenFileModel m_model;
    QSvgRenderer *m_background = nullptr;

    QLabel *Image2 = nullptr;
    QLabel *SaveImage = nullptr;
    QPushButton *ComdRefresh = nullptr;
    QComboBox *Drive1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QListWidget *Dir1 = nullptr;
    QListWidget *File1 = nullptr;
    QPushButton *Command4 = nullptr;
    QPushButton *Command3 = nullptr;
    QPushButton *ClearData = nullptr;
    QLineEdit *Text1 = nullptr;
    QLabel *Label16 = nullptr;
    QPushButton *Command2 = nullptr;
    QFrame *Frame1 = nullptr;
    QPushButton *Command1 = nullptr;
    QLineEdit *Text2 = nullptr;

    QStringList m_shownFolders;
    bool m_syncing = false;
};
