// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "match/messageline.h"

#include <QList>
#include <QObject>
#include <QStringList>

#include <functional>

class FileList;
class InterfaceLanguage;
class MessageBoxes;
class PairSource;
class ProgramFolder;
class RandomSource;
class SoundPlayer;
class Speech;
struct Services;

// The match game: board, tiles, choices, counters, countdown and records.
// The view draws it and forwards clicks and timer ticks; the three timers
// live in the view and follow the intervals set here (0 = stopped).
class MatchGame : public QObject
{
    Q_OBJECT
public:
    // One place of the board: a word tile with a cover above it.
    struct Place
    {
        QString text;
        bool present = true;
        bool highlighted = false; // highlight colour, else the face colour
        bool enabled = true;
        bool coverShown = false;
        bool coverEnabled = true;
        int coverPicture = 2;
        int left = 0; // twips, inside the board
        int top = 0;
    };

    enum Timer { FastTimer = 0, SlowTimer = 1, CountdownTimer = 2 };
    Q_ENUM(Timer)
    enum Dial { DialStop, DialFrame, DialTick };
    Q_ENUM(Dial)

    static constexpr int tileWidth = 5000;
    static constexpr int tileHeight = 960;

    MatchGame(const Services &services, InterfaceLanguage &language, PairSource &pairs,
              QObject *parent = nullptr);
    ~MatchGame() override;

    // Lets pending events run; the flip sound calls it before it plays.
    void setEventPump(std::function<void()> pump) { m_pump = std::move(pump); }

    // --- Board
    int placeCount() const { return int(m_places.size()); }
    const Place &place(int i) const { return m_places.at(i); }
    // The word the view may show at place i: none while it is covered or found.
    QString visibleWord(int i) const;
    bool boardShown() const { return m_boardShown; }
    void setBoardShown(bool shown);
    void ArrangeButtons();

    // --- Starting and dealing
    // False when the list cannot be dealt; the start button then does nothing.
    bool canDeal() const;
    // Pairs the open list needs for a game (told when it has too few).
    int pairsNeeded() const;
    void Command14_Click();
    void Scramble();
    bool startButtonShown() const { return m_startButtonShown; }
    void setStartButtonShown(bool shown);
    // The uncover-words label of the game bar (`Label7` index 7).
    void setUncoverLabelShown(bool shown);

    // --- Choosing and matching
    // English words are spoken when their tile turns up and when their pair
    // is found; on unless the learner turned it off.
    void setSpeakEnglish(bool on) { m_speakEnglish = on; }
    bool speakEnglish() const { return m_speakEnglish; }
    // Latin letters and no Arabic ones: the only words a voice can be relied on for.
    static bool isEnglishWord(const QString &word);
    void Command2_Click(int i); // word tile
    void Command4_Click(int i); // cover
    void flipBackStep();
    void putBackStep();

    // --- Countdown, preview and options
    void ComStartTime();
    void TimeStarter();
    void Timer3_Timer(); // countdown tick
    void Timer1_Timer(); // fast tick
    void Timer2_Timer(); // slow tick
    void previewFlagHandler();
    void setCheck2(int value);
    void uncoverWords(); // Label7 index 7
    void Check3_Click(); // also Label7 index 8
    void Check5_Click(); // also Label7 index 9
    // A click on Label7 7, 8 or 9 of the game bar (shows the back icon first).
    void Label7_Click(int index);
    void Image13_Click(int index); // 0 stop-clock, 1 back
    void Picture5_Click();
    void Picture6_Click();
    void showBackIcon();
    // Stopping also ends a running preview (covers back), shows the stopped
    // dial and offers the start button: no panel leaves a frozen game.
    void setCountdownStopFlag(bool stopped);
    void disableAllTiles();
    void setCoverPicture(int picture);
    int coverPicture() const { return m_coverPicture; }

    // --- End of a game and records
    void Command5_Click(); // reset
    void setText4(const QString &name);
    // The learner's name from the name box; empty while it holds none (or
    // only its own "الاسم").
    QString pupilName() const;

    // --- Message line
    // Sets the message number and runs the message routine.
    void showMessage(int messageNumber);
    void infoSender();
    // The interface language changed: the message on the line shows again
    // in the new language.
    void languageChanged();
    QString infoText() const { return m_info.text(); }

    // --- Game state, under the names the game uses
    double loadedPairCount() const;
    double pairsDealt() const { return m_pairsDealt; }
    QStringList List1() const { return m_List1; }
    QStringList List2() const { return m_List2; }
    QStringList List3() const { return m_List3; }
    qint16 firstIndex() const { return m_firstIndex; }
    qint16 secondIndex() const { return m_secondIndex; }
    QString Choice1() const { return m_Choice1; }
    QString Choice2() const { return m_Choice2; }
    bool wrongPairShown() const { return m_wrongPairShown; }
    bool restorePending() const { return m_restorePending; }
    int TimeL() const { return m_TimeL; }
    float wrongTries() const { return m_wrongTries; }
    int TriesL() const { return m_TriesL; }
    int CorrectL() const { return m_CorrectL; }
    QStringList ListCha() const { return m_ListCha; }
    QStringList List5() const { return m_List5; }
    QStringList List4() const { return m_List4; }
    QString Text4() const { return m_Text4; }
    float countdownRemaining() const { return m_countdownRemaining; }
    bool countdownStopFlag() const { return m_countdownStopFlag; }
    bool longClip() const { return m_longClip; }
    float messageNumber() const { return m_info.messageNumber; }
    float challengeTicks() const { return m_challengeTicks; }
    int Check2() const { return m_Check2; }
    int Check3() const { return m_Check3; }
    int Check5() const { return m_Check5; }

    int interval(Timer t) const { return m_intervals[t]; }

    // --- What the rest of the window shows
    Dial dial() const { return m_dial; }
    // The frame on the dial when dial() is DialFrame.
    QString dialFramePath() const { return m_dialFrame; }
    QStringList clipFrames() const { return m_frames; }
    bool uncoverLabelShown() const { return m_uncoverLabelShown; }
    bool stopClockShown() const { return m_stopClockShown; }
    bool backIconShown() const { return m_backIconShown; }
    bool picture5Shown() const { return m_picture5Shown; }
    bool picture6Shown() const { return m_picture6Shown; }

Q_SIGNALS:
    // Something shown has changed; the view redraws from the model.
    void changed();
    // Setting an interval (re)starts that timer; 0 stops it.
    void intervalSet(MatchGame::Timer timer, int milliseconds);
    // The game hides the editor panel at a start, a preview and a preview end.
    void editorPanelHideRequested();
    // A start deals a board; the board is to be seen in front of every panel.
    void started();
    // The two words of a wrong try, in the order they were chosen.
    void wrongTry(const QString &first, const QString &second);
    // An extension token gave the countdown more time.
    void tokenUsed();
    // The countdown ran out (the alarm sounded).
    void timeUp();
    // The slow tick found every pair: the game is won.
    void won();
    // The reset emptied the counters and lists; what they held is gone.
    void aboutToReset();

private:
    void setInterval(Timer t, int ms);
    // A tick with nothing to do stops its timer; what gives it work again
    // starts it at its old interval. A sleeping program wakes no one.
    void idle(Timer t);
    void wake(Timer t);
    void play(const QString &file);
    void turn(); // flip sound, after pending events
    void done(); // right sound
    void speakWord(const QString &word);
    void putBackByClick(int x);
    void putBackByTimer(int x);
    void faceAll();
    void showAllCovers();
    void hideAllCovers();
    void tileClick(int i);
    bool lookUp(const QString &first, const QString &second);
    bool validPlace(int i) const { return i >= 0 && i < m_places.size(); }
    int durationIndex() const;
    void endPreview();
    void stoppedByCommand();
    void challengeReturn();
    static bool firstWordIsArabic(const QString &word);

    SoundPlayer *m_sound;
    MessageBoxes *m_messages;
    Speech *m_speech;
    bool m_speakEnglish = true;
    ProgramFolder *m_programFolder;
    RandomSource *m_random;
    InterfaceLanguage &m_language;
    PairSource &m_pairs;
    FileList *m_clipList;
    std::function<void()> m_pump;
    // Counts tries begun and ended (and starts), so that a choice resumed
    // after the flip sound can tell whether a queued click ended it.
    quint64 m_try = 0;

    QList<Place> m_places;
    bool m_boardShown = false;
    bool m_startButtonShown = false;

    double m_pairsDealt = 0;
    QStringList m_List1, m_List2, m_List3;
    // The list as it was at the last deal: a game of another list is not rated.
    QStringList m_dealtLines;
    qint16 m_firstIndex = 0;
    qint16 m_secondIndex = 0;
    QString m_Choice1, m_Choice2;
    bool m_wrongPairShown = false;
    bool m_restorePending = false;
    int m_TimeL = 6;
    float m_wrongTries = 0;
    int m_TriesL = 0;
    int m_CorrectL = 0;
    QStringList m_ListCha, m_List5, m_List4;
    QString m_Text4;
    float m_countdownRemaining = 0;
    bool m_countdownStopFlag = false;
    bool m_longClip = false;
    float m_challengeTicks = 0;
    int m_Check2 = 0;
    int m_Check3 = 0;
    int m_Check5 = 0;
    int m_intervals[3] = {0, 0, 0};
    // The interval of a timer stopped because it had nothing to do, else 0.
    int m_idleIntervals[3] = {0, 0, 0};
    MessageLine m_info;

    QStringList m_frames;
    Dial m_dial = DialStop;
    QString m_dialFrame;
    bool m_uncoverLabelShown = false;
    bool m_stopClockShown = false;
    bool m_backIconShown = false;
    bool m_picture5Shown = false;
    bool m_picture6Shown = false;
    int m_coverPicture = 2;
};
