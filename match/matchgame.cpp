// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "matchgame.h"

#include "match/pairsource.h"
#include "platform/filelists.h"
#include "platform/filesystem.h"
#include "platform/interfacelanguage.h"
#include "platform/messageboxes.h"
#include "platform/programfolder.h"
#include "platform/random.h"
#include "platform/services.h"
#include "platform/sound.h"
#include "platform/speech.h"
#include "platform/texts.h"

namespace {
// Only plain spaces are removed, so in lookUp "ice cream * milk" and "ice cream*milk" compare
// equal.
QString withoutSpaces(QString s)
{
    return s.remove(QLatin1Char(' '));
}
}

// m_places starts with one place because ArrangeButtons keeps place 0 as the model for all the
// others; m_Text4 starts on the same text that pupilName treats as no name.
MatchGame::MatchGame(const Services &services, InterfaceLanguage &language, PairSource &pairs,
                     QObject *parent)
    : QObject(parent)
    , m_sound(services.sound)
    , m_messages(services.messages)
    , m_speech(services.speech)
    , m_programFolder(services.programFolder)
    , m_random(services.random)
    , m_language(language)
    , m_pairs(pairs)
    , m_clipList(new FileList(*services.files, this))
{
    // Only .jpg files count as countdown frames.
    m_clipList->setPattern(QStringLiteral("*.jpg"));
    m_places.append(Place());
    m_Text4 = QStringLiteral("الاسم");
}

MatchGame::~MatchGame() = default;

// ---------------------------------------------------------------- helpers

void MatchGame::setInterval(Timer t, int ms)
{
    m_intervals[t] = ms;
    // An interval set by hand forgets any interval remembered by idle, so a later wake cannot
    // bring back an old one.
    m_idleIntervals[t] = 0;
    Q_EMIT intervalSet(t, ms);
}

void MatchGame::idle(Timer t)
{
    const int was = m_intervals[t];
    if (was == 0)
        return;
    // setInterval clears the remembered interval, so the old value has to be stored after that
    // call, not before.
    setInterval(t, 0);
    m_idleIntervals[t] = was;
}

void MatchGame::wake(Timer t)
{
    // A timer comes back only if idle stopped it and nothing has set it since.
    if (m_idleIntervals[t] != 0 && m_intervals[t] == 0)
        setInterval(t, m_idleIntervals[t]);
}

void MatchGame::play(const QString &file)
{
    m_sound->play(FileNames::join(FileNames::join(m_programFolder->path(), QStringLiteral("data")), file));
}

void MatchGame::turn()
{
    // Let the board show the choice and queued clicks and ticks run first.
    Q_EMIT changed();
    // m_pump may run queued events, which is why tileClick checks m_try after every turn.
    if (m_pump)
        m_pump();
    play(QStringLiteral("Flip.WAV"));
}

void MatchGame::done()
{
    play(QStringLiteral("Right.WAV"));
}

void MatchGame::speakWord(const QString &word)
{
    if (m_speakEnglish && m_speech && isEnglishWord(word) && m_speech->available())
        m_speech->speak(word.trimmed());
}

bool MatchGame::isEnglishWord(const QString &word)
{
    return Speech::isEnglishWord(word);
}

void MatchGame::putBackByClick(int x)
{
    // Places of found pairs, and indexes off the board, are left as they are.
    if (!validPlace(x) || !m_places[x].present)
        return;
    // With m_Check3 at 0 the tile is covered again; with it at 1 the word stays face up.
    m_places[x].coverShown = (m_Check3 == 0);
}

void MatchGame::putBackByTimer(int x)
{
    if (!validPlace(x) || !m_places[x].present)
        return;
    // A timer put-back leaves the word face up when m_Check3 is 1 and covers it only when m_Check5
    // is 1; otherwise the cover is left as it is.
    if (m_Check3 == 1)
        m_places[x].coverShown = false;
    else if (m_Check5 == 1)
        m_places[x].coverShown = true;
}

void MatchGame::faceAll()
{
    for (Place &p : m_places)
        p.highlighted = false;
}

// Found pairs keep their places empty: only places with a word get a cover,
// so a found pair can never be chosen again.
void MatchGame::showAllCovers()
{
    for (Place &p : m_places)
        p.coverShown = p.present;
}

void MatchGame::hideAllCovers()
{
    for (Place &p : m_places)
        p.coverShown = false;
}

int MatchGame::durationIndex() const
{
    const int k = m_pairs.durationChoice();
    // Choices 0 to 3 pass through; any other value, −1 included, becomes 4.
    return (k >= 0 && k <= 3) ? k : 4;
}

double MatchGame::loadedPairCount() const
{
    return m_pairs.loadedPairCount();
}

// ---------------------------------------------------------------- board

QString MatchGame::visibleWord(int i) const
{
    if (!validPlace(i))
        return QString();
    const Place &p = m_places.at(i);
    return p.present && !p.coverShown ? p.text : QString();
}

void MatchGame::setBoardShown(bool shown)
{
    m_boardShown = shown;
    Q_EMIT changed();
}

void MatchGame::setStartButtonShown(bool shown)
{
    m_startButtonShown = shown;
    Q_EMIT changed();
}

void MatchGame::setUncoverLabelShown(bool shown)
{
    m_uncoverLabelShown = shown;
    Q_EMIT changed();
}

// Above 8 loaded pairs there are 16 places, above 6 there are 12, above 4 there are 8, above 2
// there are 4, else 1; for every count above 2 that is twice pairsFor, so a dealt board fills
// every place.
static int placesFor(double loaded)
{
    if (loaded > 8)
        return 16;
    if (loaded > 6)
        return 12;
    if (loaded > 4)
        return 8;
    if (loaded > 2)
        return 4;
    return 1;
}

void MatchGame::ArrangeButtons()
{
    m_boardShown = true;
    for (Place &p : m_places)
        p.coverShown = false;
    // All covers are lifted first; then only place 0 survives, to be moved and copied.
    m_places.resize(1);

    int top = 120;
    int left = 155;
    if (m_pairsDealt == 4)
        top = 2500;
    else if (m_pairsDealt == 6)
        top = 1000;
    Place &first = m_places[0];
    first.left = left;
    first.top = top;
    first.coverShown = true;
    // Place 0 stands at left 155, and left becomes 155 + 155 − 270 = 40 as the base for place 1.
    left = first.left + left - 270;

    const int n = placesFor(loadedPairCount());
    const Place model = m_places[0];
    for (int i = 1; i < n; ++i) {
        Place p = model;
        // Places go two to a row: each even index begins a new row tileHeight + 100 lower, at
        // model.left − tileWidth − 90 + tileWidth + 100 = 165, and an odd index sits at 265 +
        // tileWidth, or at 260 + tileWidth for place 1 because of its extra 120.
        if (i % 2 == 0) {
            left = model.left - tileWidth - 90;
            top = top + tileHeight + 100;
        }
        left = left + tileWidth + 100;
        if (i == 1)
            left += 120;
        p.present = true;
        p.left = left;
        p.top = top;
        p.coverShown = true;
        m_places.append(p);
    }
}

// ---------------------------------------------------------------- dealing

static double pairsFor(double loaded)
{
    if (loaded > 8)
        return 8;
    if (loaded > 6)
        return 6;
    if (loaded > 4)
        return 4;
    if (loaded > 2)
        return 2;
    return 0;
}

bool MatchGame::canDeal() const
{
    const double loaded = loadedPairCount();
    // Lists of 2 or fewer loaded pairs never deal.
    if (!(loaded > 2))
        return false;
    int halves = 0;
    for (const QString &line : m_pairs.pairLines())
        if (line.contains(QLatin1Char('*')))
            ++halves;
    // The lines with a star are the pairs Scramble can deal; with 5 loaded, pairsFor asks for at
    // least 4 of them.
    return halves >= pairsFor(loaded);
}

int MatchGame::pairsNeeded() const
{
    const double loaded = loadedPairCount();
    // 3 is the smallest loaded count that passes the loaded > 2 test.
    return loaded > 2 ? int(pairsFor(loaded)) : 3;
}

void MatchGame::Command14_Click()
{
    // A list too short to deal leaves the game exactly as it was, and says
    // how many pairs it would need.
    if (!canDeal()) {
        const QString needed = QString::number(pairsNeeded());
        m_messages->show(Texts::ListTooShort.in(m_language.isEnglish()).arg(needed),
                         QString(), MessageBoxes::OkOnly);
        return;
    }
    // Raising m_try makes a tileClick still waiting inside turn() give up its timer changes.
    ++m_try;
    Q_EMIT started();
    showMessage(MessageLine::Play);
    m_ListCha.clear();
    m_wrongTries = 0;
    m_Choice1.clear();
    m_Choice2.clear();
    // A wrong pair of the old board must not be put back on the new one.
    m_wrongPairShown = false;
    m_restorePending = false;
    // flipBackStep counts this down, one step each slow tick.
    m_TimeL = 6;
    Scramble();
    m_boardShown = true;
    m_uncoverLabelShown = true;
    m_Check5 = 0;
    // The slow timer starts at 250 ms; the first choice stops it and a wrong pair sets it to 1000
    // ms.
    setInterval(SlowTimer, 250);
    m_countdownStopFlag = false;
    const int k = durationIndex();
    Q_EMIT editorPanelHideRequested();
    m_picture5Shown = false;
    m_picture6Shown = false;
    // Duration choice 0 offers both restart pictures, choice 1 only picture 6, and choices 2 and 4
    // none.
    if (k == 0) {
        m_picture5Shown = true;
        m_picture6Shown = true;
    } else if (k == 1) {
        m_picture6Shown = true;
    }
    // Choice 3 shows the stopped dial and keeps the countdown from ticking.
    if (k == 3) {
        m_dial = DialStop;
        m_countdownStopFlag = true;
    }
    m_stopClockShown = true;
    Q_EMIT changed();
}

void MatchGame::Scramble()
{
    if (!canDeal())
        return;
    for (Place &p : m_places) {
        p.enabled = true;
        p.coverEnabled = true;
    }
    m_longClip = true;
    ComStartTime();
    m_TriesL = 0;
    m_CorrectL = 0;
    setCheck2(0);
    for (Place &p : m_places) {
        p.present = true;
        p.text.clear();
        p.highlighted = false;
        p.coverShown = false;
    }
    m_List1.clear();
    m_List2.clear();
    m_dealtLines = m_pairs.pairLines();
    // Each line is split at its last star: m_List1 takes the part after it and m_List2 the part
    // before; lines without a star are skipped, so these indexes need not match the pair-line
    // indexes.
    for (const QString &item : m_dealtLines) {
        const int star = int(item.lastIndexOf(QLatin1Char('*')));
        if (star < 0)
            continue;
        m_List1.append(item.mid(star + 1));
        m_List2.append(item.left(star));
    }
    m_pairsDealt = pairsFor(loadedPairCount());
    const int n = placesFor(loadedPairCount());
    m_List3.clear();
    ArrangeButtons();

    // m_List3 holds the place indexes in random order; entries 2j and 2j + 1 receive the two
    // halves of dealt pair j, so the halves of a pair land on random places.
    for (int r : m_random->permutation(n))
        m_List3.append(QString::number(r));

    const int dealt = int(m_pairsDealt);
    // The bound m_List1.size() − dealt + 1 leaves room for dealt pairs after any start below it:
    // with 10 starred lines and 8 dealt, starts run below 3. canDeal has checked that enough
    // starred lines exist.
    const int s = m_random->below(int(m_List1.size()) - dealt + 1);
    for (int j = 0; j < dealt; ++j) {
        m_places[m_List3.at(2 * j).toInt()].text = m_List1.at(s + j);
        m_places[m_List3.at(2 * j + 1).toInt()].text = m_List2.at(s + j);
    }
    Q_EMIT changed();
}

// ---------------------------------------------------------------- choosing

void MatchGame::Command2_Click(int i)
{
    // Only a word tile that can be seen and pressed takes a click.
    if (!validPlace(i) || !m_places[i].present || !m_places[i].enabled || m_places[i].coverShown)
        return;
    tileClick(i);
    Q_EMIT changed();
}

void MatchGame::Command4_Click(int i)
{
    if (!validPlace(i) || !m_places[i].coverShown || !m_places[i].coverEnabled)
        return;
    // A wrong pair still face up is put back first, and m_Choice2 is cleared, so tileClick takes
    // this click as a new first choice.
    if (m_wrongPairShown) {
        putBackByClick(m_firstIndex);
        putBackByClick(m_secondIndex);
        faceAll();
        m_Choice2.clear();
        m_restorePending = false;
    }
    m_wrongPairShown = false;
    tileClick(i);
    Q_EMIT changed();
}

void MatchGame::tileClick(int i)
{
    // While m_Check2 is 1 no choice is taken.
    if (m_Check2 == 1)
        return;
    if (!validPlace(i))
        return;
    setInterval(SlowTimer, 1000);

    // An empty first choice with a second one still set means a wrong pair is face up from the
    // last try; both tiles are put back and the highlights cleared before the new choice.
    if (m_Choice1.isEmpty() && !m_Choice2.isEmpty()) {
        putBackByClick(m_firstIndex);
        if (validPlace(m_firstIndex) && m_places[m_firstIndex].present)
            faceAll();
        putBackByClick(m_secondIndex);
        if (validPlace(m_secondIndex) && m_places[m_secondIndex].present)
            faceAll();
    }

    if (m_Choice1.isEmpty()) {
        // The try number is taken before turn(), whose pumped events may start another try or a
        // new deal.
        const quint64 mine = ++m_try;
        m_firstIndex = qint16(i);
        m_Choice1 = m_places[i].text;
        m_places[i].highlighted = true;
        m_places[i].coverShown = false;
        m_restorePending = false;
        // Events run inside the flip sound may change the choice.
        const QString word = m_places[i].text;
        turn();
        speakWord(word);
        // A click queued behind the flip sound may already have ended this
        // try (or a start dealt a new board): its timers are not ours to undo.
        if (m_try != mine)
            return;
        // Once the first word is up the slow tick stops, and m_TimeL is set to 5 for the countdown
        // that follows.
        setInterval(SlowTimer, 0);
        m_TimeL = 5;
        return;
    }

    m_secondIndex = qint16(i);
    // A second click on the first tile takes no turn and counts no try.
    if (i == m_firstIndex)
        return;
    const quint64 mine = ++m_try;

    m_places[i].coverShown = false;
    m_Choice2 = m_places[i].text;
    m_places[i].highlighted = true;

    // Either half may be chosen first, so both orders are looked up.
    if (lookUp(m_Choice1, m_Choice2) || lookUp(m_Choice2, m_Choice1)) {
        const int q = m_firstIndex;
        const int p = m_secondIndex;
        // Found places lose their word and take no more covers or clicks; "q*p" is stored so that
        // challengeReturn can refill the same two places later.
        for (int x : {q, p}) {
            if (validPlace(x)) {
                m_places[x].present = false;
                m_places[x].coverShown = false;
            }
        }
        m_ListCha.append(QString::number(q) + QLatin1Char('*') + QString::number(p));
        m_CorrectL += 1;
        // The pair's English word once more: the one just turned up, else the first.
        const QString spoken = isEnglishWord(m_Choice2) ? m_Choice2 : m_Choice1;
        m_Choice1.clear();
        m_Choice2.clear();
        done();
        speakWord(spoken);
        return;
    }

    // Only a second tile with a word counts as a wrong try and is reported.
    if (!m_Choice2.isEmpty())
        Q_EMIT wrongTry(m_Choice1, m_Choice2);
    const bool arabic = firstWordIsArabic(m_Choice1);
    // One word per wrong pair goes into m_List5 when neither word is there yet: the first choice
    // in the English interface; otherwise the second when the first ends in an Arabic letter, and
    // the first when it does not.
    if (!m_List5.contains(m_Choice1) && !m_List5.contains(m_Choice2)) {
        if (m_language.isEnglish())
            m_List5.append(m_Choice1);
        else
            m_List5.append(arabic ? m_Choice2 : m_Choice1);
    }
    m_Choice1.clear();
    if (!m_Choice2.isEmpty()) {
        m_wrongTries += 1;
        m_TriesL = int(m_wrongTries);
    }
    m_wrongPairShown = true;
    // putBackStep covers the pair once m_TimeL reaches zero; the fast timer polls at 100 ms until
    // then.
    m_restorePending = true;
    wake(FastTimer);
    const QString second = m_places[i].text;
    turn();
    speakWord(second);
    if (m_try != mine)
        return;
    setInterval(SlowTimer, 1000);
    m_TimeL = 5;
    setInterval(FastTimer, 100);
}

// The two words are joined with a star and compared with each pair line with spaces removed; a
// match selects that line in the pair source, and a miss selects the last line.
bool MatchGame::lookUp(const QString &first, const QString &second)
{
    const QString candidate = withoutSpaces(first + QLatin1Char('*') + second);
    const QStringList items = m_pairs.pairLines();
    for (int k = 0; k < items.size(); ++k) {
        if (withoutSpaces(items.at(k)) == candidate) {
            m_pairs.selectPairLine(k);
            return true;
        }
    }
    if (!items.isEmpty())
        m_pairs.selectPairLine(int(items.size()) - 1);
    return false;
}

// Only the last character is tested: a Latin letter gives false, and the result is true only when
// it lies from 0x0621 to 0x0648; an empty word gives false.
bool MatchGame::firstWordIsArabic(const QString &word)
{
    if (word.isEmpty())
        return false;
    const char16_t c = word.back().unicode();
    if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'))
        return false;
    return c >= 0x0621 && c <= 0x0648;
}

void MatchGame::flipBackStep()
{
    // Highlights stay on until m_TimeL has been counted down to zero.
    if (m_TimeL == 0)
        faceAll();
    else
        m_TimeL -= 1;
}

void MatchGame::putBackStep()
{
    // Put-back waits until the slow tick has brought m_TimeL to zero, and does nothing when no
    // wrong pair waits.
    if (m_TimeL != 0 || !m_restorePending)
        return;
    putBackByTimer(m_firstIndex);
    if (validPlace(m_firstIndex) && m_places[m_firstIndex].present)
        faceAll();
    putBackByTimer(m_secondIndex);
    if (validPlace(m_secondIndex) && m_places[m_secondIndex].present)
        faceAll();
    m_Choice1.clear();
    m_Choice2.clear();
    m_restorePending = false;
    m_wrongPairShown = false;
}

// ---------------------------------------------------------------- countdown

void MatchGame::ComStartTime()
{
    const QString folder = m_programFolder->path();
    const QString data = FileNames::join(folder, QStringLiteral("data"));
    // A missing folder leaves the list on the clip it showed before.
    m_clipList->setPath(FileNames::join(data, m_longClip ? QStringLiteral("30sec") : QStringLiteral("15sec")));
    m_frames.clear();
    for (const QString &name : m_clipList->names())
        m_frames.append(FileNames::join(m_clipList->path(), name));
    // With N frames the count starts at N − 1 and each tick first takes one away: frames N − 2
    // down to 0 are shown, and the Nth tick ends the time. With no frames the first tick ends it.
    m_countdownRemaining = float(m_frames.size()) - 1;
    setInterval(CountdownTimer, 1000);
    // The fast timer may have gone idle while the clock was below one, so a wrong pair that is
    // still waiting wakes it.
    if (m_restorePending)
        wake(FastTimer);
}

void MatchGame::TimeStarter()
{
    m_longClip = true;
    ComStartTime();
}

void MatchGame::Timer3_Timer()
{
    // A stopped countdown skips its ticks but keeps the timer running.
    if (m_countdownStopFlag)
        return;
    m_countdownRemaining -= 1;
    if (m_countdownRemaining >= 0) {
        const int k = int(m_countdownRemaining);
        if (k < m_frames.size()) {
            m_dial = DialFrame;
            m_dialFrame = m_frames.at(k);
        }
        play(m_longClip ? QStringLiteral("fa_defau.wav") : QStringLiteral("BLIP.wav"));
    } else {
        setInterval(CountdownTimer, 0);
        play(QStringLiteral("ALRMOFF.WAV"));
        Q_EMIT timeUp();
    }
    Q_EMIT changed();
}

void MatchGame::Timer1_Timer()
{
    // While the clock has one or more seconds left this tick puts wrong pairs back; once it runs
    // out and m_Check2 is still 1, the preview ends.
    if (m_countdownRemaining >= 1)
        putBackStep();
    else if (m_Check2 == 1)
        endPreview();
    // Nothing to put back while the clock runs and no preview to end: only a
    // wrong pair, a new countdown or a preview gives this timer work again.
    if (m_Check2 == 0 && (!m_restorePending || m_countdownRemaining < 1))
        idle(FastTimer);
    Q_EMIT changed();
}

void MatchGame::endPreview()
{
    // setCheck2(0) runs previewFlagHandler, and endPreview then starts the long clock on its own.
    setCheck2(0);
    Q_EMIT editorPanelHideRequested();
    m_picture5Shown = false;
    m_picture6Shown = false;
    m_longClip = true;
    ComStartTime();
    if (m_Check3 == 0)
        showAllCovers();
    showMessage(MessageLine::Play);
}

void MatchGame::setCheck2(int value)
{
    // The handler runs only on a real change; the setCheck2(0) calls inside it therefore end the
    // recursion after one more handler call.
    if (m_Check2 == value)
        return;
    m_Check2 = value;
    if (value == 1)
        wake(FastTimer);
    previewFlagHandler();
}

void MatchGame::previewFlagHandler()
{
    showMessage(MessageLine::Think);
    // Once a pair has been found no preview is started.
    if (m_CorrectL > 0) {
        setCheck2(0);
        return;
    }
    if (!(m_boardShown && m_Check2 == 1))
        return;
    // A board whose tiles take no clicks (reset, browser) stays covered: its
    // words would otherwise lie face up until the next start.
    bool playable = false;
    for (const Place &p : m_places)
        playable = playable || (p.present && p.coverEnabled);
    if (!playable) {
        setCheck2(0);
        return;
    }
    m_picture5Shown = false;
    m_picture6Shown = false;
    hideAllCovers();
    m_longClip = false;
    // The preview runs on the short clip; when it runs out, Timer1 calls endPreview.
    ComStartTime();
    setInterval(FastTimer, 500);
    Q_EMIT editorPanelHideRequested();
    m_picture5Shown = false;
    m_picture6Shown = false;
    const int k = durationIndex();
    if (k == 0) {
        m_picture5Shown = true;
        m_picture6Shown = true;
    } else if (k == 1) {
        m_picture6Shown = true;
    }
    // Without a running clock the preview could never run out: as with no
    // duration, the words stay uncovered and the tiles take clicks at once.
    if (k == 3 || m_countdownStopFlag)
        setCheck2(0);
}

void MatchGame::uncoverWords()
{
    m_longClip = false;
    m_uncoverLabelShown = false;
    // The handler is also called directly, before setCheck2(1): when m_Check2 is already 1,
    // setCheck2 does nothing and only this call restarts the preview.
    previewFlagHandler();
    setCheck2(1);
    Q_EMIT changed();
}

void MatchGame::Check3_Click()
{
    m_Check3 = m_Check3 ? 0 : 1;
    Q_EMIT changed();
}

void MatchGame::Check5_Click()
{
    m_Check5 = m_Check5 ? 0 : 1;
    // Challenge returns are counted only in Timer2, which may have gone idle, so switching them on
    // with found pairs waiting wakes it.
    if (m_Check5 == 1 && !m_ListCha.isEmpty())
        wake(SlowTimer);
    Q_EMIT changed();
}

void MatchGame::Label7_Click(int index)
{
    showBackIcon();
    switch (index) {
    case 7: uncoverWords(); break;
    case 8: Check3_Click(); break;
    case 9: Check5_Click(); break;
    default: break;
    }
}

void MatchGame::showBackIcon()
{
    m_backIconShown = true;
    Q_EMIT changed();
}

void MatchGame::Image13_Click(int index)
{
    // Index 0 stops the clock and ends any preview; index 1 ends a running preview at once on the
    // long clock; any other index changes nothing at all.
    if (index == 0) {
        m_dial = DialStop;
        m_countdownStopFlag = true;
        m_stopClockShown = false;
        setCheck2(0);
    } else if (index == 1) {
        if (m_Check2 == 1) {
            m_longClip = true;
            ComStartTime();
            hideAllCovers();
            setCheck2(0);
        }
    } else {
        return;
    }
    if (m_Check3 == 0)
        showAllCovers();
    m_backIconShown = false;
    Q_EMIT changed();
}

void MatchGame::Picture5_Click()
{
    // A picture works once per deal, and only while the board is shown.
    if (!m_boardShown || !m_picture5Shown)
        return;
    m_picture5Shown = false;
    TimeStarter();
    Q_EMIT tokenUsed();
    Q_EMIT changed();
}

void MatchGame::Picture6_Click()
{
    if (!m_boardShown || !m_picture6Shown)
        return;
    m_picture6Shown = false;
    TimeStarter();
    Q_EMIT tokenUsed();
    Q_EMIT changed();
}

void MatchGame::setCountdownStopFlag(bool stopped)
{
    m_countdownStopFlag = stopped;
    if (!stopped)
        return;
    // A command that stops the clock (a panel, the browser, the editor, the
    // reset) leaves a plainly stopped game, never a frozen one.
    stoppedByCommand();
    Q_EMIT changed();
}

void MatchGame::stoppedByCommand()
{
    bool anyPresent = false;
    for (const Place &p : m_places)
        anyPresent = anyPresent || p.present;
    // A won game keeps its tick; anything else shows the stopped dial.
    if (!(m_dial == DialTick && !anyPresent))
        m_dial = DialStop;
    m_stopClockShown = false;
    if (m_Check2 == 1) {
        // The frozen countdown would never end the preview: it ends now and
        // the words are covered again.
        setCheck2(0);
        m_picture5Shown = false;
        m_picture6Shown = false;
        m_longClip = true;
        if (m_Check3 == 0)
            showAllCovers();
        showMessage(MessageLine::Play);
    }
    // Start comes back only after a deal, and only while the open list can still be dealt.
    if (m_pairsDealt != 0 && canDeal())
        m_startButtonShown = true;
}

void MatchGame::disableAllTiles()
{
    for (Place &p : m_places) {
        p.enabled = false;
        p.coverEnabled = false;
    }
    // Words the pupil can no longer play are covered again, unless covers
    // are not wanted at all.
    if (m_Check3 == 0)
        showAllCovers();
    Q_EMIT changed();
}

void MatchGame::setCoverPicture(int picture)
{
    m_coverPicture = picture;
    for (Place &p : m_places)
        p.coverPicture = picture;
    Q_EMIT changed();
}

// ---------------------------------------------------------------- slow tick

void MatchGame::challengeReturn()
{
    // The oldest found pair comes back to its two places with a pair drawn at random from the
    // dealt lists, which need not be the pair found there.
    const QStringList ab = m_ListCha.first().split(QLatin1Char('*'));
    const int a = ab.value(0).toInt();
    const int b = ab.value(1).toInt();
    const int r = m_random->below(int(m_List1.size()));
    // The places are refilled only when both indexes are valid and r is inside the lists; either
    // way the entry is dropped and the right count falls by one.
    if (validPlace(a) && validPlace(b) && r < m_List1.size()) {
        for (int x : {a, b}) {
            m_places[x].present = true;
            if (m_Check3 == 0)
                m_places[x].coverShown = true;
            m_places[x].highlighted = false;
        }
        m_places[a].text = m_List1.at(r);
        m_places[b].text = m_List2.at(r);
    }
    m_ListCha.removeFirst();
    m_CorrectL -= 1;
    m_challengeTicks = 0;
}

void MatchGame::Timer2_Timer()
{
    if (!m_ListCha.isEmpty() && m_Check5 == 1) {
        m_challengeTicks += 1;
        // With returns switched on, the oldest found pair comes back on the sixth slow tick after
        // the last return.
        if (m_challengeTicks >= 6)
            challengeReturn();
    }

    if (m_pairsDealt != 0 && m_CorrectL == m_pairsDealt) {
        setInterval(SlowTimer, 0);
        m_countdownStopFlag = true;
        m_dial = DialTick;
        play(QStringLiteral("win.WAV"));
        // The message number is 3 plus one for each restart picture left unused, so 5 when neither
        // was used.
        showMessage(3 + (m_picture5Shown ? 1 : 0) + (m_picture6Shown ? 1 : 0));
        // Only a game won with no wrong try adds an entry, as "name - subject - message text", or
        // without the name.
        if (m_TriesL == 0) {
            // The entry names the learner when the name box holds a name.
            const QString name = pupilName();
            m_List4.append((name.isEmpty() ? QString() : name + QStringLiteral(" - ")) + m_pairs.subject()
                           + QStringLiteral(" - ") + m_info.text());
        }
        m_startButtonShown = true;
        Q_EMIT won();
        Q_EMIT changed();
        return;
    }

    bool anyPresent = false;
    for (const Place &p : m_places)
        anyPresent = anyPresent || p.present;
    if (!anyPresent)
        m_countdownStopFlag = true;
    flipBackStep();
    // Every tile faces the player again and no found pair waits to come
    // back: until the next click (or the challenge switched on) a tick would
    // change nothing.
    bool highlighted = false;
    for (const Place &p : m_places)
        highlighted = highlighted || p.highlighted;
    // The slow timer goes idle once m_TimeL is zero, no tile is highlighted and no challenge
    // return is due.
    if (m_TimeL == 0 && !highlighted && !(m_Check5 == 1 && !m_ListCha.isEmpty()))
        idle(SlowTimer);
    Q_EMIT changed();
}

void MatchGame::Command5_Click()
{
    Q_EMIT aboutToReset();
    m_Text4.clear();
    m_List4.clear();
    m_List5.clear();
    m_CorrectL = 0;
    m_TriesL = 0;
    // Pairs found before the reset no longer come back: a return would
    // count the right tries below zero and refill a board nobody plays.
    m_ListCha.clear();
    m_countdownStopFlag = true;
    // The stop flag is set before stoppedByCommand, which then ends any preview and shows the
    // stopped dial.
    stoppedByCommand();
    disableAllTiles();
}

void MatchGame::setText4(const QString &name)
{
    m_Text4 = name;
}

QString MatchGame::pupilName() const
{
    const QString name = m_Text4.trimmed();
    // The constructor's text, after trimming, counts as no name.
    return name == QStringLiteral("الاسم") ? QString() : name;
}

// ---------------------------------------------------------------- message line

void MatchGame::showMessage(int messageNumber)
{
    m_info.messageNumber = float(messageNumber);
    infoSender();
}

void MatchGame::infoSender()
{
    // The rating belongs to the game dealt from the list now open; the first
    // start after another list was loaded has nothing to rate.
    const double dealt = m_pairs.pairLines() == m_dealtLines ? m_pairsDealt : 0;
    m_info.infoSender(m_language.isEnglish(), {dealt, double(m_CorrectL), double(m_TriesL)});
    Q_EMIT changed();
}

void MatchGame::languageChanged()
{
    m_info.retranslate(m_language.isEnglish());
    Q_EMIT changed();
}
