// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Drives a MatchGame through long seeded random sequences of what a pupil,
// a teacher and the timers can do, and checks the game's invariants after
// every step. A failing sequence is shortened to the steps that still fail.
// Shared by the test and by the longer run under bench/.

#include "match/matchgame.h"
#include "match/pairsource.h"
#include "platform/fakes/fakeplatform.h"
#include "platform/interfacelanguage.h"
#include "platform/random.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <vector>

namespace MatchHunter {

// Kinds of step the hunter can apply. opName looks up each kind's name by the enumerator's value,
// so its table must list the names in this order, and a new kind needs its name at the same
// position.
enum class Op {
    None,
    Click, // where the pupil sees place a: its cover when covered
    ClickWord, // the word tile of place a, whatever covers it
    // Calls the cover's handler for place a directly, even where no cover is shown.
    ClickCover,
    NestedClick, // click a; inside its flip sound the step `inner` runs
    // Each of the three ticks runs only while its timer's interval is above zero, as apply checks.
    FastTick,
    SlowTick,
    CountdownTick,
    // The two token kinds press Picture5 and Picture6 directly, whether or not they are shown.
    Token5,
    Token6,
    // Uncover, StopClock and Back act only while their label or icon is shown, since a pupil could
    // only press them then.
    Uncover,
    // NoCover and Challenge press option labels 8 and 9 unconditionally.
    NoCover,
    Challenge,
    StopClock,
    Back,
    Panel, // options or about: the clock stops
    Browser, // open: the clock stops and the tiles are disabled
    Reset,
    Start,
    // Flips the fake language between English and the other language, then tells the game.
    Language,
    List, // another list is opened: lists()[a]
};

// One step of a hunt. For the click kinds a is a place index, and for List it is a list index.
// randomStep draws a below 16, which goes past the end of boards with fewer than sixteen places.
struct Step
{
    Op op = Op::None;
    int a = 0;
    // Used only by NestedClick. apply runs it as Step{inner, b}, so b becomes the inner step's a.
    Op inner = Op::None;
    // describe prints b only when inner is Click; for the other inner kinds it is carried along
    // but not read.
    int b = 0;
};

// One list the hunt can open. lines go to the pair source as they are, and duration is passed on
// unchanged.
struct ListChoice
{
    QStringList lines;
    double loaded;
    // Given to the source as its duration. tokensByDuration in the test shows the values 0, 1, 2,
    // 3 and -1 for nothing chosen.
    int duration;
};

// Builds count lines of the form "english * arabic" from two parallel 20-word tables, starting at
// word offset and wrapping modulo 20. For example, pairsOf(3, 19) takes words 19, 0 and 1. Counts
// above 20 repeat words, so the items are then no longer distinct.
inline QStringList pairsOf(int count, int offset = 0)
{
    static const char *english[] = {"cat", "dog", "sun", "moon", "tree", "book", "door", "milk", "fish", "bird",
                                    "red", "blue", "hand", "foot", "rain", "snow", "salt", "cake", "ship", "road"};
    // Entry k of this table goes with entry k of the English one; both must keep twenty entries
    // for the modulo below.
    static const char16_t *arabic[] = {u"قطة", u"كلب", u"شمس", u"قمر", u"شجرة", u"كتاب", u"باب", u"حليب",
                                       u"سمكة", u"طائر", u"أحمر", u"أزرق", u"يد", u"قدم", u"مطر", u"ثلج",
                                       u"ملح", u"كعكة", u"سفينة", u"طريق"};
    QStringList lines;
    for (int i = 0; i < count; ++i) {
        const int k = (i + offset) % 20;
        lines << QLatin1String(english[k]) + QStringLiteral(" * ") + QString::fromUtf16(arabic[k]);
    }
    return lines;
}

// The fixed lists the hunt switches between. They are built once on first use and shared by every
// Run. List steps index this vector modulo its size, so entries can be added without changing the
// step generator.
inline const std::vector<ListChoice> &lists()
{
    static const std::vector<ListChoice> all = [] {
        std::vector<ListChoice> l;
        l.push_back({pairsOf(4), 4, 2});
        l.push_back({pairsOf(3, 5), 3, 0});
        l.push_back({pairsOf(6, 2), 6, 1});
        l.push_back({pairsOf(8, 7), 8, 3});
        l.push_back({pairsOf(10), 10, 0});
        // Sixteen loaded pairs, more than the eight a board deals, with -1 for no duration chosen.
        l.push_back({pairsOf(16, 3), 16, -1});
        l.push_back({pairsOf(2), 2, 2}); // too short to deal
        l.push_back({pairsOf(5), 10, 1}); // pairs deleted since loading
        // A word shared by two items: either pairing matches.
        l.push_back({QStringList{QStringLiteral("cat * قطة"), QStringLiteral("kitten * قطة"), QStringLiteral("dog * كلب"),
                                 QStringLiteral("sun * شمس")},
                     4, 2});
        return l;
    }();
    return all;
}

// Indexes the name table by the Op's value; see the note on Op.
inline QString opName(Op op)
{
    static const char *names[] = {"none", "click", "click word", "click cover", "nested click", "fast tick",
                                  "slow tick", "countdown tick", "token 5", "token 6", "uncover words",
                                  "do not cover", "challenge", "stop clock", "back", "panel", "browser", "reset",
                                  "start", "language", "open list"};
    return QString::fromLatin1(names[int(op)]);
}

// Renders a step for a failure report. Click kinds and List get their index appended, and a nested
// click also gets its inner kind, as in "nested click 3 [inside: click 7]". Other kinds print
// their name alone, even though randomStep gives every rare step an a.
inline QString describe(const Step &s)
{
    QString d = opName(s.op);
    switch (s.op) {
    case Op::Click:
    case Op::ClickWord:
    case Op::ClickCover:
    case Op::List:
        d += QLatin1Char(' ') + QString::number(s.a);
        break;
    case Op::NestedClick:
        d += QLatin1Char(' ') + QString::number(s.a) + QStringLiteral(" [inside: ") + opName(s.inner);
        if (s.inner == Op::Click)
            d += QLatin1Char(' ') + QString::number(s.b);
        d += QLatin1Char(']');
        break;
    default:
        break;
    }
    return d;
}

// One game with its fakes and a clip folder of its own.
class Run
{
public:
    // Seeds the game's random source from seed, so replaying the same steps with the same seed
    // deals the same boards. Every other service comes from the fake platform, whose program
    // folder is the clip folder the hunter shares.
    explicit Run(quint64 seed, const QString &programFolder)
        : m_random(seed)
    {
        m_platform.programFolder.folder = programFolder;
        Services services = m_platform.services();
        services.random = &m_random;
        m_game = std::make_unique<MatchGame>(services, m_language, m_pairs);
        // Loads lists()[0] into the pair source; no Start is pressed here.
        openList(0);
    }

    // Runs one step and checks the invariants; the first broken one is returned.
    std::optional<QString> step(const Step &s)
    {
        // Everything that decides what this step must have done is read before the step changes
        // it.
        const bool allFoundBefore = allFound();
        // A challenge return is due when the challenge is on, some found pair is listed, and the
        // next slow tick brings challengeTicks to six or more, e.g. from 5 to 6. That tick brings
        // a pair back instead of winning.
        const bool challengeDue = m_game->Check5() == 1 && !m_game->ListCha().isEmpty()
                                  && m_game->challengeTicks() + 1 >= 6;
        const bool slowRunning = m_game->interval(MatchGame::SlowTimer) > 0;
        // Read before the step, because a Start on a list too short to deal only shows a message
        // and keeps the old board.
        const bool dealable = m_game->canDeal();
        const int winsBefore = wins();
        const int faceUpBefore = faceUp();

        apply(s, true);

        // Any win sound played during this step marks the game won. The flag then stays set until
        // a Start that deals.
        if (wins() > winsBefore)
            m_won = true;
        // A Start that deals begins a new game. m_won therefore becomes whether this step itself
        // won, and the board must look freshly dealt.
        if (s.op == Op::Start && dealable) {
            m_won = wins() > winsBefore;
            if (auto broken = checkFreshBoard())
                return broken;
        }
        // Words lie face up only where the pupil can go on playing, unless
        // covers are not wanted at all.
        if (!playable() && m_game->Check3() == 0) {
            // Browser and Reset must not leave words face up once no tile takes clicks.
            if ((s.op == Op::Browser || s.op == Op::Reset) && faceUp() > 0)
                return QStringLiteral("%1 words face up on a board that takes no clicks").arg(faceUp());
            // On such a board, Uncover may keep what is already face up but must not add to it.
            if (s.op == Op::Uncover && faceUp() > faceUpBefore)
                return QStringLiteral("words uncovered on a board that takes no clicks");
        }
        // A slow tick that ran with the timer going on a finished board must win, unless a
        // challenge return takes its place. m_won already includes a win played by this very step.
        if (s.op == Op::SlowTick && slowRunning && allFoundBefore && !challengeDue && !m_won)
            return QStringLiteral("every pair was found, but the slow tick did not win");
        return checkInvariants();
    }

    MatchGame &game() { return *m_game; }

private:
    // Counts win.WAV among all the sounds the fake platform has recorded since this Run was built;
    // step compares the count before and after each step.
    int wins() const { return int(m_platform.sound.names().count(QStringLiteral("win.WAV"))); }

    // Number of places whose word is visible, counted through visibleWord.
    int faceUp() const
    {
        int n = 0;
        for (int i = 0; i < m_game->placeCount(); ++i)
            n += m_game->visibleWord(i).isEmpty() ? 0 : 1;
        return n;
    }

    // True while any place still on the board has an enabled cover. Reset and Browser disable the
    // covers, so both make this false.
    bool playable() const
    {
        for (int i = 0; i < m_game->placeCount(); ++i)
            if (m_game->place(i).present && m_game->place(i).coverEnabled)
                return true;
        return false;
    }

    // A board with no pairs dealt never counts as all found, so 0 found out of 0 dealt is not
    // taken for a finished game.
    bool allFound() const
    {
        return m_game->pairsDealt() != 0 && m_game->CorrectL() == m_game->pairsDealt();
    }

    // Points the pair source at a list. The index wraps, so with nine lists k = 11 opens list 2.
    // The board keeps its words until the next Start.
    void openList(int k)
    {
        const ListChoice &l = lists().at(std::size_t(k) % lists().size());
        m_pairs.lines = l.lines;
        m_pairs.count = l.loaded;
        m_pairs.duration = l.duration;
        m_pairs.subjectField = QStringLiteral("Hunt");
    }

    // Presses place i where the pupil sees it, as the test fixture's click does. It skips indexes
    // past the board, because randomStep draws up to 15 whatever the board size.
    void click(int i)
    {
        if (i >= m_game->placeCount())
            return;
        if (m_game->place(i).coverShown)
            m_game->Command4_Click(i);
        else
            m_game->Command2_Click(i);
    }

    // Runs one step against the game. outer is false inside a nested click's pump; there a
    // NestedClick becomes a plain click, so pumps never nest.
    void apply(const Step &s, bool outer)
    {
        MatchGame &g = *m_game;
        switch (s.op) {
        case Op::None: break;
        case Op::Click: click(s.a); break;
        case Op::ClickWord: g.Command2_Click(s.a); break;
        case Op::ClickCover: g.Command4_Click(s.a); break;
        case Op::NestedClick: {
            if (!outer) {
                click(s.a);
                break;
            }
            // The inner step runs on the first pump call only, however many calls the click makes.
            bool once = true;
            const Step inner{s.inner, s.b};
            // The pump captures once and inner by reference. It is cleared right after the click,
            // before those locals go out of scope, so no later click calls it.
            g.setEventPump([&] {
                if (once) {
                    once = false;
                    apply(inner, false);
                }
            });
            click(s.a);
            g.setEventPump({});
            break;
        }
        // A timer with the interval 0 is stopped and never fires.
        case Op::FastTick:
            if (g.interval(MatchGame::FastTimer) > 0)
                g.Timer1_Timer();
            break;
        case Op::SlowTick:
            if (g.interval(MatchGame::SlowTimer) > 0)
                g.Timer2_Timer();
            break;
        case Op::CountdownTick:
            if (g.interval(MatchGame::CountdownTimer) > 0)
                g.Timer3_Timer();
            break;
        case Op::Token5: g.Picture5_Click(); break;
        case Op::Token6: g.Picture6_Click(); break;
        case Op::Uncover:
            if (g.uncoverLabelShown())
                g.Label7_Click(7);
            break;
        case Op::NoCover: g.Label7_Click(8); break;
        case Op::Challenge: g.Label7_Click(9); break;
        case Op::StopClock:
            if (g.stopClockShown())
                g.Image13_Click(0);
            break;
        case Op::Back:
            if (g.backIconShown())
                g.Image13_Click(1);
            break;
        // Acts like an options or about panel: only the stop flag is set, and the tiles stay
        // enabled.
        case Op::Panel: g.setCountdownStopFlag(true); break;
        case Op::Browser:
            // Acts like opening the browser: the clock stops first, then every tile is disabled.
            g.setCountdownStopFlag(true);
            g.disableAllTiles();
            break;
        case Op::Reset: g.Command5_Click(); break;
        case Op::Start: g.Command14_Click(); break;
        case Op::Language:
            // The fake's language is switched before the game is told, so languageChanged reads
            // the new one.
            m_language.english = !m_language.english;
            g.languageChanged();
            break;
        // Only the source changes; the list is dealt at the next Start.
        case Op::List: openList(s.a); break;
        }
    }

    // Checks the state a Start that deals must leave behind. The board is shown, the counters and
    // found pairs are cleared, and there is no choice, wrong pair or pending flip-back. Each dealt
    // pair has two places that are present, enabled, covered and not highlighted. The first
    // failing rule is returned.
    std::optional<QString> checkFreshBoard() const
    {
        const MatchGame &g = *m_game;
        const int n = g.placeCount();
        if (!g.boardShown())
            return QStringLiteral("a start left the board hidden");
        if (g.CorrectL() != 0 || g.TriesL() != 0 || !g.ListCha().isEmpty())
            return QStringLiteral("a start kept counters of the old game");
        if (g.Check2() != 0 || g.wrongPairShown() || g.restorePending() || !g.Choice1().isEmpty())
            return QStringLiteral("a start kept a choice or a preview of the old game");
        // For example, ten loaded pairs deal eight, so the board has sixteen places.
        if (n != 2 * int(g.pairsDealt()))
            return QStringLiteral("a start dealt %1 places for %2 pairs").arg(n).arg(g.pairsDealt());
        for (int i = 0; i < n; ++i) {
            const MatchGame::Place &p = g.place(i);
            if (!p.present || !p.enabled || !p.coverEnabled || p.text.isEmpty() || p.highlighted)
                return QStringLiteral("a start left place %1 unplayable").arg(i);
            if (!p.coverShown)
                return QStringLiteral("a start left place %1 uncovered").arg(i);
        }
        return std::nullopt;
    }

    // Invariants that must hold after every step, whatever came before; the first broken one is
    // returned as text.
    std::optional<QString> checkInvariants() const
    {
        const MatchGame &g = *m_game;
        if (g.CorrectL() < 0 || g.TriesL() < 0 || g.wrongTries() < 0)
            return QStringLiteral("a counter below zero");
        if (g.CorrectL() > g.pairsDealt())
            return QStringLiteral("more right tries than pairs dealt");
        // Each found pair adds one entry to ListCha, and a challenge return removes one while
        // lowering CorrectL, so the two counts move together.
        if (g.ListCha().size() != g.CorrectL())
            return QStringLiteral("found pairs and right tries disagree");
        for (int i = 0; i < g.placeCount(); ++i) {
            if (g.place(i).coverShown && !g.visibleWord(i).isEmpty())
                return QStringLiteral("covered place %1 shows its word").arg(i);
            if (!g.place(i).present && !g.visibleWord(i).isEmpty())
                return QStringLiteral("found place %1 shows its word").arg(i);
        }
        // Until the win is played the slow timer must keep running, because its tick is what
        // declares the win.
        if (allFound() && !m_won && g.interval(MatchGame::SlowTimer) == 0)
            return QStringLiteral("every pair found, but the slow timer is stopped");
        // A running countdown has a timer that will fire.
        if (g.dial() == MatchGame::DialFrame && g.countdownRemaining() >= 0 && !g.countdownStopFlag()
            && g.interval(MatchGame::CountdownTimer) == 0)
            return QStringLiteral("the countdown runs without a timer");
        // A stopped clock must show the stop dial, never a frame.
        if (g.dial() == MatchGame::DialFrame && g.countdownStopFlag() && g.countdownRemaining() >= 0)
            return QStringLiteral("the clock is stopped but the dial shows it running");
        // A preview always ends: its countdown runs and the fast tick ends it.
        if (g.Check2() == 1) {
            if (g.countdownRemaining() >= 1
                && (g.countdownStopFlag() || g.interval(MatchGame::CountdownTimer) == 0))
                return QStringLiteral("a preview whose countdown never runs out");
            if (g.interval(MatchGame::FastTimer) == 0)
                return QStringLiteral("a preview without the fast tick that ends it");
        }
        // A wrong pair on display goes back after the flip-back delay.
        if (g.restorePending() && !m_won && g.TimeL() > 0 && g.interval(MatchGame::SlowTimer) == 0)
            return QStringLiteral("a wrong pair whose flip-back delay never runs down");
        return std::nullopt;
    }

    // Declared before m_game, so the fakes, the random source, the language and the pair source
    // all outlive the game: members are destroyed in reverse order of declaration.
    FakePlatform m_platform;
    SystemRandom m_random;
    FixedLanguage m_language;
    SimplePairSource m_pairs;
    std::unique_ptr<MatchGame> m_game;
    // Set by any win sound and reset by a Start that deals. While it is set, step and
    // checkInvariants skip their rules about reaching the win.
    bool m_won = false;
};

// A random step, weighted towards what pupils and timers do most.
inline Step randomStep(std::mt19937_64 &rng)
{
    // Uniform over 0 to n - 1; n must be at least 1.
    auto below = [&rng](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(rng)); };
    // Shares out of a hundred: plain clicks 30, word or cover clicks 3, nested clicks 8, fast
    // ticks 13, slow ticks 16, countdown ticks 10 and the rare kinds 20.
    const int r = below(100);
    Step s;
    if (r < 30) {
        s.op = Op::Click;
        // Sixteen places is the largest board, so every place can be hit; on smaller boards, click
        // skips the high indexes.
        s.a = below(16);
    } else if (r < 33) {
        s.op = below(2) ? Op::ClickWord : Op::ClickCover;
        s.a = below(16);
    } else if (r < 41) {
        s.op = Op::NestedClick;
        s.a = below(16);
        // Click is listed three times, so a nested click's inner step is a click with chance 3 in
        // 8.
        static const Op inner[] = {Op::Click, Op::Click, Op::Click, Op::SlowTick, Op::FastTick,
                                   Op::CountdownTick, Op::Start, Op::Token6};
        s.inner = inner[below(int(std::size(inner)))];
        s.b = below(16);
    } else if (r < 54) {
        s.op = Op::FastTick;
    } else if (r < 70) {
        s.op = Op::SlowTick;
    } else if (r < 80) {
        s.op = Op::CountdownTick;
    } else {
        // Sixteen entries share the last 20 in 100 evenly, about 1.25 each. Start is listed three
        // times and Uncover twice to make them likelier.
        static const Op rare[] = {Op::Token5, Op::Token6, Op::Uncover, Op::Uncover, Op::NoCover, Op::Challenge,
                                  Op::StopClock, Op::Back, Op::Panel, Op::Browser, Op::Reset, Op::Start,
                                  Op::Start, Op::Start, Op::Language, Op::List};
        s.op = rare[below(int(std::size(rare)))];
        // Drawn for every rare step, though only List reads it.
        s.a = below(int(lists().size()));
    }
    return s;
}

// A failing hunt: the seed that replays it, the broken invariant's text, and the shortened steps.
struct Failure
{
    quint64 seed = 0;
    QString what;
    std::vector<Step> steps;

    QString report() const
    {
        // Reads like "seed 7: <invariant> after 3 steps:", followed by the steps numbered from 1,
        // one per line.
        QString text = QStringLiteral("seed %1: %2 after %3 steps:\n").arg(seed).arg(what).arg(steps.size());
        for (std::size_t i = 0; i < steps.size(); ++i)
            text += QStringLiteral("  %1. %2\n").arg(i + 1).arg(describe(steps[i]));
        return text;
    }
};

// Drops chunks of steps, halving the chunk size, while `fails` still holds;
// then turns nested clicks whose inner step is not needed into plain ones.
inline std::vector<Step> shrinkSteps(std::vector<Step> steps,
                                     const std::function<bool(const std::vector<Step> &)> &fails)
{
    // Chunk sizes halve down to 1; for example, 10 steps try chunks of 5, then 2, then 1. The
    // input is expected to fail, and only candidates that still fail are kept, so the result fails
    // too.
    for (std::size_t chunk = std::max<std::size_t>(steps.size() / 2, 1);; chunk /= 2) {
        bool removed = true;
        // Passes repeat at one chunk size until a whole pass removes nothing.
        while (removed) {
            removed = false;
            // After a removal, start stays where it is, because the following steps have slid into
            // the removed chunk's place.
            for (std::size_t start = 0; start + chunk <= steps.size();) {
                std::vector<Step> shorter(steps.begin(), steps.begin() + std::ptrdiff_t(start));
                shorter.insert(shorter.end(), steps.begin() + std::ptrdiff_t(start + chunk), steps.end());
                if (fails(shorter)) {
                    steps = std::move(shorter);
                    removed = true;
                } else {
                    start += chunk;
                }
            }
        }
        // An empty input gets chunk 1 and leaves after one pass that removes nothing.
        if (chunk <= 1)
            break;
    }
    // Each nested click is tried as a plain click on the same place. It is restored as a nested
    // click only if the failure goes away without its inner step.
    for (Step &s : steps) {
        if (s.op != Op::NestedClick)
            continue;
        const Step kept = s;
        s = Step{Op::Click, kept.a};
        if (!fails(steps))
            s = kept;
    }
    return steps;
}

// The hunter: a clip folder shared by every run.
class Hunter
{
public:
    // Writes a 30sec clip of 8 frames and a 15sec clip of 4 frames into the temporary folder once.
    // Every Run of this hunter uses that folder as its program folder.
    Hunter()
    {
        makeClip(QStringLiteral("30sec"), 8);
        makeClip(QStringLiteral("15sec"), 4);
    }

    // Replays `steps` on a fresh game; the first broken invariant, if any.
    std::optional<QString> replay(quint64 seed, const std::vector<Step> &steps, std::size_t *failedAt = nullptr)
    {
        // A fresh Run with the same seed deals the same boards, so the same steps reproduce a
        // failure. If failedAt is given, it receives the index of the failing step.
        Run run(seed, m_dir.path());
        for (std::size_t i = 0; i < steps.size(); ++i) {
            if (auto broken = run.step(steps[i])) {
                if (failedAt)
                    *failedAt = i;
                return broken;
            }
        }
        return std::nullopt;
    }

    // One sequence of `length` random steps from `seed`; on failure, the
    // steps shortened to those that still break the same invariant.
    std::optional<Failure> hunt(quint64 seed, int length)
    {
        // The step generator and the game's random source are both seeded from seed, but they are
        // separate generators.
        std::mt19937_64 rng(seed);
        std::vector<Step> steps;
        steps.reserve(std::size_t(length));
        Run run(seed, m_dir.path());
        for (int i = 0; i < length; ++i) {
            steps.push_back(randomStep(rng));
            // Shrinking looks for the same invariant text, so a shorter sequence that breaks a
            // different rule is not accepted.
            if (auto broken = run.step(steps.back()))
                return Failure{seed, *broken, shrink(seed, steps, *broken)};
        }
        return std::nullopt;
    }

private:
    // Writes empty files named f00.jpg, f01.jpg and so on under data/name; the frame number is
    // zero-padded to two digits.
    void makeClip(const QString &name, int frames)
    {
        QDir(m_dir.path()).mkpath(QStringLiteral("data/") + name);
        for (int k = 0; k < frames; ++k) {
            QFile f(m_dir.path() + QStringLiteral("/data/") + name + QStringLiteral("/f%1.jpg").arg(k, 2, 10, QLatin1Char('0')));
            f.open(QIODevice::WriteOnly);
        }
    }

    // True only when a replay fails with exactly the text what. Messages that carry a place index
    // must therefore name the same place.
    bool stillFails(quint64 seed, const std::vector<Step> &steps, const QString &what)
    {
        const auto broken = replay(seed, steps);
        return broken && *broken == what;
    }

    std::vector<Step> shrink(quint64 seed, const std::vector<Step> &steps, const QString &what)
    {
        return shrinkSteps(steps, [&](const std::vector<Step> &shorter) { return stillFails(seed, shorter, what); });
    }

    QTemporaryDir m_dir;
};

}
