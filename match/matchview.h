// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/fontfit.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class ClickableLabel;
class InterfaceLanguage;
class MatchGame;
class QAbstractButton;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QToolButton;
class QTimer;
class QWidget;
struct Services;

namespace MatchWidgets {
class Board;
class CoverTile;
class Dial;
class Picture;
class WordTile;
}

// The match game's regions on the main window: the board with its tiles, the
// game bar, the dial, icons and tokens, the counters, the message line and
// the mistakes and portfolio panel. Draws the game and forwards clicks and
// timer ticks to it.
class MatchView : public QObject
{
    Q_OBJECT
public:
    MatchView(QWidget *form, MatchGame &game, const Services &services, InterfaceLanguage &language);
    ~MatchView() override;

    // The game bar's labels Label7 7, 8 and 9 (nullptr for other indexes).
    // Their clicks and hovers are reported by label7Clicked / label7Hovered;
    // the main window forwards the clicks to MatchGame::Label7_Click.
    QLabel *label7(int index) const;
    void setLabel7Caption(int index, const QString &caption);

    // The mistakes and portfolio panel, with List5 (mistakes) or List4.
    void showFrame2(bool mistakes);
    void hideFrame2();
    bool frame2Shown() const;

    // After a change of the interface language: the greeting, or the rating.
    void languageChanged();

    // The regions, for the main window's stacking and for tests.
    QWidget *board() const;
    QFrame *gameBar() const { return m_frame3; }
    QFrame *frame2() const { return m_frame2; }
    QAbstractButton *wordTile(int place) const;
    QAbstractButton *coverTile(int place) const;
    QAbstractButton *startButton() const;
    QCheckBox *check3() const { return m_check3; }
    QCheckBox *check5() const { return m_check5; }
    QWidget *dial() const;
    QWidget *image13(int index) const;
    QWidget *picture5() const;
    QWidget *picture6() const;
    QLabel *triesLabel() const { return m_triesL; }
    QLabel *correctLabel() const { return m_correctL; }
    QLabel *infoLabel() const { return m_info; }
    QLineEdit *text4() const { return m_text4; }
    QListWidget *list5() const { return m_list5; }
    QListWidget *list4() const { return m_list4; }
    QTimer *timer(int which) const { return m_timers[which]; }

    // Decoded once per file; a clip restarted later decodes nothing again.
    int cachedFrameCount() const { return int(m_frames.size()); }

Q_SIGNALS:
    void label7Clicked(int index);
    void label7Hovered(int index);
    // The close spot Image9 of the mistakes and portfolio panel was pressed.
    void frame2Closed();
    // The panel's records button asks for the pupils' records window.
    void recordsRequested();

private:
    void refresh();
    void fitInfo();
    // Names for screen readers, and the records button, in the interface language.
    void nameControls();
    void onIntervalSet(int timer, int milliseconds);
    const QImage *frame(const QString &path);

    MatchGame &m_game;
    InterfaceLanguage &m_language;
    QToolButton *m_recordsButton = nullptr;
    QWidget *m_form;
    QPointer<QObject> m_gameAlive;

    MatchWidgets::Board *m_board = nullptr;
    QList<MatchWidgets::WordTile *> m_tiles;
    QList<MatchWidgets::CoverTile *> m_covers;
    QFrame *m_frame3 = nullptr;
    MatchWidgets::Picture *m_command14 = nullptr;
    ClickableLabel *m_label7[3] = {};
    FontFit::Cache m_infoFit;
    QCheckBox *m_check3 = nullptr;
    QCheckBox *m_check5 = nullptr;
    MatchWidgets::Dial *m_dial = nullptr;
    MatchWidgets::Picture *m_image13[2] = {};
    MatchWidgets::Picture *m_picture5 = nullptr;
    MatchWidgets::Picture *m_picture6 = nullptr;
    QLabel *m_triesL = nullptr;
    QLabel *m_correctL = nullptr;
    MatchWidgets::Picture *m_image3 = nullptr;
    MatchWidgets::Picture *m_image4 = nullptr;
    QLabel *m_info = nullptr;
    QFrame *m_frame2 = nullptr;
    MatchWidgets::Picture *m_image9 = nullptr;
    QLineEdit *m_text4 = nullptr;
    QListWidget *m_list5 = nullptr;
    QListWidget *m_list4 = nullptr;
    QTimer *m_timers[3] = {};

    QHash<QString, QImage> m_frames;
    QString m_shownFrame;
    QString m_lastText4 = QStringLiteral("\x01");
};
