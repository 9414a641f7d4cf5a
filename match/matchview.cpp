// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "matchview.h"

#include "match/matchgame.h"
#include "match/matchwidgets.h"
#include "platform/clickablelabel.h"
#include "platform/fontfit.h"
#include "platform/fonts.h"
#include "platform/interfacelanguage.h"
#include "platform/services.h"
#include "platform/texts.h"
#include "platform/twips.h"

#include <cmath>

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QImageReader>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>
#include <QTimer>

using namespace MatchWidgets;

namespace {
const int maxPlaces = 16;

QString coverPath(int index)
{
    // qBound clamps the game's cover number to 0..2, so an out-of-range value still names one of
    // the three cover files; for example 5 gives cover2 and -1 gives cover0.
    return QStringLiteral(":/pictures/cover%1.svg").arg(qBound(0, index, 2));
}

// A list entry as shown: whole, unless it is far longer than any list line.
QString shownEntry(const QString &entry)
{
    const int longest = 160;
    if (entry.size() <= longest)
        return entry;
    int keep = longest - 1;
    // The cut keeps at most 160 characters with the ellipsis. For a 200-character entry, keep is
    // 159, but if the character at index 158 starts a surrogate pair, keep drops to 158 so the
    // pair is not split in half.
    if (entry.at(keep - 1).isHighSurrogate())
        --keep;
    return entry.left(keep) + QChar(0x2026);
}

// Compares the full entries held in Qt::UserRole, not the shortened text on screen, so a long
// entry that was cut for display never looks changed by itself.
void syncList(QListWidget *list, const QStringList &entries)
{
    QStringList shown;
    for (int i = 0; i < list->count(); ++i)
        shown << list->item(i)->data(Qt::UserRole).toString();
    // The list is rebuilt only when its contents differ. Refresh calls this on every game change,
    // and a rebuild would lose the user's selection and scroll position each time.
    if (shown == entries)
        return;
    list->clear();
    for (const QString &e : entries) {
        auto *item = new QListWidgetItem(shownEntry(e), list);
        item->setData(Qt::UserRole, e);
        // Each entry reads in its own direction.
        const bool rtl = Fonts::directionOf(e) == Qt::RightToLeft;
        item->setTextAlignment((rtl ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
}

// Checks visibility relative to the parent rather than on screen, so a widget inside a hidden
// parent still gets its own flag right. Skipping the call when nothing changes avoids a relayout
// and repaint on every timer tick.
void setShown(QWidget *w, bool shown)
{
    if (w->isVisibleTo(w->parentWidget()) != shown)
        w->setVisible(shown);
}
}

MatchView::MatchView(QWidget *form, MatchGame &game, const Services &services, InterfaceLanguage &language)
    : QObject(form)
    , m_game(game)
    , m_language(language)
    , m_form(form)
    , m_gameAlive(&game)
{
    // Board and tiles.
    m_board = new Board(*services.pictures, form);
    m_board->setObjectName(QStringLiteral("Picture1"));
    m_board->setGeometry(Twips::rect(105, 1055, 10425, 8685));
    m_board->hide();
    // Each place gets a word tile and a cover tile. Both capture i, so a click reaches the game
    // with its place number.
    for (int i = 0; i < maxPlaces; ++i) {
        auto *tile = new WordTile(m_board);
        tile->setObjectName(QStringLiteral("Command2_%1").arg(i));
        tile->hide();
        connect(tile, &QAbstractButton::clicked, this, [this, i] { m_game.Command2_Click(i); });
        // The cover is created after its tile, so as a later sibling it starts out stacked above
        // the word it hides.
        auto *cover = new CoverTile(*services.pictures, m_board);
        cover->setObjectName(QStringLiteral("Command4_%1").arg(i));
        cover->hide();
        connect(cover, &QAbstractButton::clicked, this, [this, i] { m_game.Command4_Click(i); });
        m_tiles << tile;
        m_covers << cover;
    }

    // Game bar.
    m_frame3 = new QFrame(form);
    m_frame3->setObjectName(QStringLiteral("Frame3"));
    m_frame3->setGeometry(Twips::rect(1560, 9660, 7350, 735));
    m_command14 = new Picture(QString(), Picture::StartButton, *services.pictures, m_frame3);
    m_command14->setObjectName(QStringLiteral("Command14"));
    m_command14->setGeometry(Twips::rect(90, 150, 690, 510));
    m_command14->setAccessibleName(QStringLiteral("Start"));
    m_command14->hide();
    connect(m_command14, &QAbstractButton::clicked, &m_game, &MatchGame::Command14_Click);

    // Arabic until the shell's captions arrive.
    const struct { int index, left, width; } labels[] = {
        {7, 945, 1950},
        {8, 4830, 1980},
        {9, 2970, 1440},
    };
    // Maps captions 7, 8 and 9 onto m_label7 slots 0..2.
    for (const auto &l : labels) {
        auto *label = new ClickableLabel(m_frame3);
        label->setFocusPolicy(Qt::TabFocus);
        label->setObjectName(QStringLiteral("Label7_%1").arg(l.index));
        label->setGeometry(Twips::rect(l.left, 210, l.width, 360));
        label->setFont(Fonts::sans(10, true));
        label->setAlignment(Qt::AlignCenter);
        label->setAutoFillBackground(true);
        // The filled background takes the Base and Text colours, so each label looks like an entry
        // field rather than the bar behind it.
        QPalette pal = label->palette();
        pal.setColor(QPalette::Window, pal.color(QPalette::Base));
        pal.setColor(QPalette::WindowText, pal.color(QPalette::Text));
        label->setPalette(pal);
        // The label is stored before setLabel7Caption runs, because that method finds it through
        // label7(index) and otherwise returns without setting anything.
        m_label7[l.index - 7] = label;
        setLabel7Caption(l.index, Texts::MenuCaptions[l.index].in(false));
        // The index is copied out of the loop element so the lambdas capture a plain int.
        const int index = l.index;
        connect(label, &ClickableLabel::clicked, this, [this, index] { Q_EMIT label7Clicked(index); });
        connect(label, &ClickableLabel::hovered, this, [this, index] { Q_EMIT label7Hovered(index); });
    }
    // Label 7 starts hidden; refresh shows it only while the game's uncoverLabelShown holds.
    m_label7[0]->hide();

    m_check5 = new QCheckBox(m_frame3);
    m_check5->setObjectName(QStringLiteral("Check5"));
    m_check5->setGeometry(Twips::rect(4455, 150, 225, 465));
    m_check5->setAccessibleName(QStringLiteral("Challange"));
    connect(m_check5, &QAbstractButton::clicked, &m_game, &MatchGame::Check5_Click);
    m_check3 = new QCheckBox(m_frame3);
    m_check3->setObjectName(QStringLiteral("Check3"));
    m_check3->setGeometry(Twips::rect(6810, 135, 300, 465));
    m_check3->setAccessibleName(QStringLiteral("Do not Cover Words"));
    connect(m_check3, &QAbstractButton::clicked, &m_game, &MatchGame::Check3_Click);

    // Dial, icons and tokens.
    m_dial = new Dial(*services.pictures, form);
    m_dial->setObjectName(QStringLiteral("ImTimer"));
    m_dial->setGeometry(Twips::rect(10860, 420, 2775, 2820));
    m_dial->showPicture(QStringLiteral(":/pictures/dial_stop.svg"));

    m_image13[0] = new Picture(QStringLiteral(":/pictures/icon_stopclock.svg"), Picture::Svg, *services.pictures, form);
    m_image13[0]->setObjectName(QStringLiteral("Image13_0"));
    m_image13[0]->setGeometry(Twips::rect(11835, 3330, 375, 375));
    m_image13[1] = new Picture(QStringLiteral(":/pictures/icon_back.svg"), Picture::Svg, *services.pictures, form);
    m_image13[1]->setObjectName(QStringLiteral("Image13_1"));
    m_image13[1]->setGeometry(Twips::rect(11430, 3330, 375, 375));
    for (int i = 0; i < 2; ++i) {
        m_image13[i]->hide();
        // The lambda passes 0 for the stop-clock icon and 1 for the back icon to Image13_Click.
        connect(m_image13[i], &QAbstractButton::clicked, this, [this, i] { m_game.Image13_Click(i); });
    }
    m_image13[0]->setAccessibleName(QStringLiteral("Stop the clock"));
    m_image13[1]->setAccessibleName(QStringLiteral("Back"));

    // Picture6 first, so that Picture5 lies in front of it.
    m_picture6 = new Picture(QStringLiteral(":/pictures/token2.svg"), Picture::Svg, *services.pictures, form);
    m_picture6->setObjectName(QStringLiteral("Picture6"));
    m_picture6->setGeometry(Twips::rect(12270, 3300, 1005, 435));
    m_picture5 = new Picture(QStringLiteral(":/pictures/token1.svg"), Picture::Svg, *services.pictures, form);
    m_picture5->setObjectName(QStringLiteral("Picture5"));
    m_picture5->setGeometry(Twips::rect(12270, 3300, 1050, 435));
    m_picture5->hide();
    m_picture6->hide();
    connect(m_picture5, &QAbstractButton::clicked, &m_game, &MatchGame::Picture5_Click);
    connect(m_picture6, &QAbstractButton::clicked, &m_game, &MatchGame::Picture6_Click);

    // Counters.
    const QString wrongTip = QStringLiteral("عدد المحاولات الخاطئة");
    const QString rightTip = QStringLiteral("عدد المحاولات الصحيحة");
    m_triesL = new QLabel(QStringLiteral("0"), form);
    m_triesL->setObjectName(QStringLiteral("TriesL"));
    m_triesL->setGeometry(Twips::rect(11715, 3780, 435, 675));
    m_image3 = new Picture(QStringLiteral(":/pictures/icon_wrong.svg"), Picture::Svg, *services.pictures, form);
    m_image3->setObjectName(QStringLiteral("Image3"));
    m_image3->setGeometry(Twips::rect(11295, 3855, 480, 480));
    m_correctL = new QLabel(QStringLiteral("0"), form);
    m_correctL->setObjectName(QStringLiteral("CorrectL"));
    m_correctL->setGeometry(Twips::rect(12345, 3780, 435, 630));
    m_image4 = new Picture(QStringLiteral(":/pictures/icon_right.svg"), Picture::Svg, *services.pictures, form);
    m_image4->setObjectName(QStringLiteral("Image4"));
    m_image4->setGeometry(Twips::rect(12780, 3780, 480, 480));
    for (QLabel *l : {m_triesL, m_correctL}) {
        l->setFont(Fonts::sans(14, true));
        l->setAlignment(Qt::AlignCenter);
    }
    // The wrong-tries count starts just clear of its icon and may use the
    // room up to the right-tries count.
    {
        // This must follow both setGeometry calls above, since it reads the icon's right edge and
        // the right-tries count's left edge. The label stretches over the gap, with 3 and 2 pixels
        // kept clear.
        const int left = m_image3->geometry().right() + 3;
        const int right = m_correctL->geometry().left() - 2;
        QRect r = m_triesL->geometry();
        r.setLeft(left);
        r.setRight(right);
        m_triesL->setGeometry(r);
    }
    m_triesL->setToolTip(wrongTip);
    m_image3->setToolTip(wrongTip);
    m_correctL->setToolTip(rightTip);
    m_image4->setToolTip(rightTip);
    m_image3->setCursor(Qt::ArrowCursor);
    m_image4->setCursor(Qt::ArrowCursor);

    // Message line.
    m_info = new QLabel(form);
    m_info->setObjectName(QStringLiteral("info"));
    m_info->setGeometry(Twips::rect(10770, 4665, 3075, 840));
    m_info->setFont(Fonts::sans(12, true));
    // Top aligned: the records panel, when shown, covers the line's lower part.
    m_info->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_info->setWordWrap(true);

    // Mistakes and portfolio panel.
    m_frame2 = new QFrame(form);
    m_frame2->setObjectName(QStringLiteral("Frame2"));
    m_frame2->setGeometry(Twips::rect(10560, 5055, 3435, 4320));
    m_frame2->setFrameShape(QFrame::StyledPanel);
    m_frame2->setAutoFillBackground(true);
    m_image9 = new Picture(QString(), Picture::CloseSpot, *services.pictures, m_frame2);
    m_image9->setObjectName(QStringLiteral("Image9"));
    {
        // The mark keeps its place and size; a finger or an unsteady hand
        // gets a hit area of at least 24 by 24 around it.
        const QRect mark = Twips::rect(270, 225, 165, 180);
        // For example, a mark of 11 by 12 pixels gets a 24 by 24 button with the same centre.
        // setMarkSize then lets paintEvent draw the cross at the mark's own size.
        QRect hit(QPoint(), mark.size().expandedTo(QSize(24, 24)));
        hit.moveCenter(mark.center());
        m_image9->setGeometry(hit);
        m_image9->setMarkSize(mark.size());
    }
    m_image9->setAccessibleName(QStringLiteral("إغلاق"));
    // The panel is hidden before the signal, so any receiver that asks frame2Shown already sees
    // false.
    connect(m_image9, &QAbstractButton::clicked, this, [this] {
        hideFrame2();
        Q_EMIT frame2Closed();
    });
    // Beside the close mark: the records of every pupil and game.
    m_recordsButton = new QToolButton(m_frame2);
    m_recordsButton->setObjectName(QStringLiteral("RecordsButton"));
    m_recordsButton->setGeometry(Twips::rect(1830, 150, 1320, 420));
    m_recordsButton->setFont(Fonts::sans(9, true));
    m_recordsButton->setAutoRaise(true);
    m_recordsButton->setCursor(Qt::PointingHandCursor);
    connect(m_recordsButton, &QToolButton::clicked, this, &MatchView::recordsRequested);
    m_text4 = new QLineEdit(m_frame2);
    m_text4->setObjectName(QStringLiteral("Text4"));
    m_text4->setGeometry(Twips::rect(210, 630, 2940, 360));
    m_text4->setFont(Fonts::sans(10));
    m_text4->setAlignment(Qt::AlignCenter);
    // textEdited fires only for the user's own typing, so the setText in refresh does not send the
    // text back to the game.
    connect(m_text4, &QLineEdit::textEdited, &m_game, &MatchGame::setText4);
    m_list5 = new QListWidget(m_frame2);
    m_list5->setObjectName(QStringLiteral("List5"));
    m_list5->setGeometry(Twips::rect(210, 1095, 2940, 2910));
    // Both lists share one area of the panel, and showFrame2 makes exactly one of them visible.
    m_list4 = new QListWidget(m_frame2);
    m_list4->setObjectName(QStringLiteral("List4"));
    m_list4->setGeometry(Twips::rect(210, 1110, 2940, 2910));
    for (QListWidget *l : {m_list5, m_list4})
        l->setFont(Fonts::sans(10, true));
    // Runs only after every control it names, including the tokens and counter icons, has been
    // created.
    nameControls();
    m_frame2->hide();

    // Timers follow the intervals the game sets.
    for (int t = 0; t < 3; ++t) {
        // The timers are indexed by MatchGame::Timer values, and onIntervalSet uses that int
        // directly as an index, so the three timer values must be 0, 1 and 2.
        m_timers[t] = new QTimer(this);
        m_timers[t]->setTimerType(Qt::PreciseTimer);
    }
    connect(m_timers[MatchGame::FastTimer], &QTimer::timeout, &m_game, &MatchGame::Timer1_Timer);
    connect(m_timers[MatchGame::SlowTimer], &QTimer::timeout, &m_game, &MatchGame::Timer2_Timer);
    connect(m_timers[MatchGame::CountdownTimer], &QTimer::timeout, &m_game, &MatchGame::Timer3_Timer);
    connect(&m_game, &MatchGame::intervalSet, this, [this](MatchGame::Timer t, int ms) { onIntervalSet(t, ms); });
    // Applies the intervals the game already holds, so a timer the game set before this view
    // existed runs from the start.
    for (int t = 0; t < 3; ++t)
        onIntervalSet(t, m_game.interval(MatchGame::Timer(t)));

    // Lets the game pump Qt events during its own long loops; the destructor removes the pump
    // again.
    m_game.setEventPump([] { QCoreApplication::processEvents(); });
    connect(&m_game, &MatchGame::changed, this, &MatchView::refresh);
    // One refresh brings the new widgets up to the game's current state before any change signal
    // arrives.
    refresh();
}

// m_gameAlive turns null once the game object is destroyed. The pump is cleared only while the
// game still exists, since clearing it afterwards would call into freed memory.
MatchView::~MatchView()
{
    // The game may already be gone when the window takes the view down.
    if (m_gameAlive)
        m_game.setEventPump({});
}

QLabel *MatchView::label7(int index) const
{
    return (index >= 7 && index <= 9) ? m_label7[index - 7] : nullptr;
}

void MatchView::setLabel7Caption(int index, const QString &caption)
{
    QLabel *label = label7(index);
    if (!label)
        return;
    label->setText(caption);
    // The direction follows the caption, so an Arabic caption lays out right to left and an
    // English one left to right.
    label->setLayoutDirection(Fonts::directionOf(caption));
    label->setAccessibleName(caption);
}

void MatchView::showFrame2(bool mistakes)
{
    m_list5->setVisible(mistakes);
    m_list4->setVisible(!mistakes);
    m_frame2->show();
    // Raised so the panel lies over the message line. fitInfo runs after show() because it tests
    // the panel's visibility.
    m_frame2->raise();
    fitInfo();
}

void MatchView::hideFrame2()
{
    m_frame2->hide();
    fitInfo();
}

void MatchView::fitInfo()
{
    // The records panel lies over the lower part of the message line: the
    // message shrinks until it fits the part still in sight.
    int height = m_info->height();
    if (m_frame2->isVisibleTo(m_form) && m_frame2->geometry().intersects(m_info->geometry()))
        height = qMax(1, qMin(height, m_frame2->y() - m_info->y()));
    const QRect area(0, 0, m_info->width(), height);
    const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
    // Ten steps down at most.
    const FontFit::Steps steps{0.92, 0, 12 * std::pow(0.92, 10)};
    // A font is accepted when the word-wrapped bounding box of the message fits both the width and
    // the shortened height.
    const QFont f = m_infoFit.fitted(m_info->text(), area.size(), Fonts::sans(12, true), steps, [&](const QFont &font) {
        const QRect need = QFontMetrics(font).boundingRect(area, flags, m_info->text());
        return need.width() <= area.width() && need.height() <= area.height();
    });
    // The font is set only when it differs, which spares a relayout of the label.
    if (m_info->font() != f)
        m_info->setFont(f);
}

bool MatchView::frame2Shown() const
{
    return m_frame2->isVisibleTo(m_form);
}

void MatchView::languageChanged()
{
    // The game's own texts change first; then the accessible names follow the new language.
    m_game.languageChanged();
    nameControls();
}

void MatchView::nameControls()
{
    // The panel's and the counters' names follow the language too.
    const bool en = m_language.isEnglish();
    m_text4->setAccessibleName(Texts::PupilName.in(en));
    m_list4->setAccessibleName(Texts::PortfolioListName.in(en));
    m_list5->setAccessibleName(Texts::MistakesListName.in(en));
    m_image3->setAccessibleName(Texts::WrongTries.in(en));
    m_image4->setAccessibleName(Texts::RightTries.in(en));
    m_picture5->setAccessibleName(Texts::MoreTime.in(en));
    m_picture6->setAccessibleName(Texts::MoreTime.in(en));
    m_recordsButton->setText(Texts::Records.in(en));
    m_recordsButton->setAccessibleName(Texts::PupilsRecords.in(en));
}

QWidget *MatchView::board() const { return m_board; }
// QList::value gives nullptr for a place outside 0..15.
QAbstractButton *MatchView::wordTile(int place) const { return m_tiles.value(place); }
QAbstractButton *MatchView::coverTile(int place) const { return m_covers.value(place); }
QAbstractButton *MatchView::startButton() const { return m_command14; }
QWidget *MatchView::dial() const { return m_dial; }
QWidget *MatchView::image13(int index) const { return (index == 0 || index == 1) ? m_image13[index] : nullptr; }
QWidget *MatchView::picture5() const { return m_picture5; }
QWidget *MatchView::picture6() const { return m_picture6; }

// A zero or negative interval stops the timer. A positive one starts it, or restarts it, so a
// running period begins again from the moment of the call.
void MatchView::onIntervalSet(int timer, int milliseconds)
{
    QTimer *t = m_timers[timer];
    if (milliseconds <= 0)
        t->stop();
    else
        t->start(milliseconds);
}

const QImage *MatchView::frame(const QString &path)
{
    auto it = m_frames.constFind(path);
    // Each path is decoded at most once. A failed read stores a null QImage, which returns nullptr
    // below.
    if (it == m_frames.constEnd()) {
        // An unreadable frame is remembered as such and never tried again.
        // The frames are made for the largest zoom; a smaller one decodes
        // them at the dial's size on the screen, which JPEG does cheaply.
        QImageReader reader(path);
        // Converts to device pixels; for example, a dial of 185 by 188 at ratio 2 needs 370 by
        // 376.
        const QSize shown = (QSizeF(m_dial->size()) * m_dial->devicePixelRatioF()).toSize();
        const QSize stored = reader.size();
        // The image is scaled only when it is larger on both sides. KeepAspectRatioByExpanding
        // keeps it at least as large as the dial on each side; for example, a 1000 by 1000 frame
        // decodes at 376 by 376.
        if (stored.isValid() && shown.width() < stored.width() && shown.height() < stored.height())
            reader.setScaledSize(stored.scaled(shown, Qt::KeepAspectRatioByExpanding));
        it = m_frames.insert(path, reader.read());
    }
    return it->isNull() ? nullptr : &*it;
}

// Runs on every change signal from the game, so every step compares before it sets, to avoid
// repaints and focus moves that were not asked for.
void MatchView::refresh()
{
    setShown(m_board, m_game.boardShown());
    const bool english = m_language.isEnglish();
    for (int i = 0; i < maxPlaces; ++i) {
        WordTile *tile = m_tiles.at(i);
        CoverTile *cover = m_covers.at(i);
        // Places beyond the game's count are hidden, and their geometry and contents are left
        // untouched.
        if (i >= m_game.placeCount()) {
            setShown(tile, false);
            setShown(cover, false);
            continue;
        }
        const MatchGame::Place &p = m_game.place(i);
        // Tile and cover share one rectangle, so the cover hides the word exactly.
        const QRect r = Twips::rect(p.left, p.top, MatchGame::tileWidth, MatchGame::tileHeight);
        tile->setGeometry(r);
        cover->setGeometry(r);
        const bool tileSeen = p.present && !p.coverShown;
        // A covered word is neither drawn nor given to accessibility tools.
        tile->setWord(m_game.visibleWord(i));
        tile->setHighlighted(p.highlighted);
        tile->setEnabled(p.enabled);
        cover->setEnabled(p.coverEnabled);
        cover->setPicture(coverPath(p.coverPicture));
        cover->setAccessibleName(Texts::CoveredWord.in(english).arg(i + 1));
        // Focus is read before the cover is hidden, because hiding a focused widget moves the
        // focus elsewhere.
        const bool coverHadFocus = cover->window()->focusWidget() == cover;
        setShown(tile, tileSeen);
        // A cover lies above its word; raising it only when it appears keeps
        // the board from repainting at every tick.
        if (p.coverShown && !cover->isVisibleTo(m_board))
            cover->raise();
        setShown(cover, p.coverShown);
        // Keyboard users stay on the place they just uncovered.
        if (coverHadFocus && !p.coverShown && tileSeen)
            tile->setFocus();
    }

    setShown(m_command14, m_game.startButtonShown());
    setShown(m_label7[0], m_game.uncoverLabelShown());
    m_check3->setChecked(m_game.Check3() == 1);
    m_check5->setChecked(m_game.Check5() == 1);

    switch (m_game.dial()) {
    case MatchGame::DialStop:
        m_dial->showPicture(QStringLiteral(":/pictures/dial_stop.svg"));
        // Forgetting the last frame means that returning to frame mode shows a frame again, even
        // at the same path.
        m_shownFrame.clear();
        break;
    case MatchGame::DialTick:
        m_dial->showPicture(QStringLiteral(":/pictures/dial_tick.svg"));
        m_shownFrame.clear();
        break;
    case MatchGame::DialFrame:
        // Refresh runs far more often than the frame changes; comparing paths keeps a frame from
        // being decoded or repainted twice in a row.
        if (m_game.dialFramePath() != m_shownFrame) {
            m_shownFrame = m_game.dialFramePath();
            // A frame that cannot be read leaves the dial as it was.
            if (const QImage *image = frame(m_shownFrame))
                m_dial->showFrame(*image);
        }
        break;
    }

    // A screen reader reads the dial as words: stopped, won, or the seconds left.
    {
        const bool en = m_language.isEnglish();
        QString value;
        switch (m_game.dial()) {
        case MatchGame::DialStop:
            value = Texts::CountdownStopped.in(en);
            break;
        case MatchGame::DialTick:
            value = Texts::CountdownDone.in(en);
            break;
        case MatchGame::DialFrame:
            // int() truncates and qMax keeps the count at zero or above; for example, 7.9 seconds
            // reads as 7, and -0.4 reads as 0.
            value = Texts::SecondsLeft.in(en).arg(qMax(0, int(m_game.countdownRemaining())));
            break;
        }
        const QString name = Texts::Countdown.in(en) + value;
        if (m_dial->accessibleName() != name)
            m_dial->setAccessibleName(name);
    }

    setShown(m_image13[0], m_game.stopClockShown());
    setShown(m_image13[1], m_game.backIconShown());
    setShown(m_picture5, m_game.picture5Shown());
    setShown(m_picture6, m_game.picture6Shown());

    // Fitting runs only when the count changes. The font shrinks by a factor of 0.9 a step from 14
    // points until the digits' advance fits the label's widened width.
    const QString tries = QString::number(m_game.TriesL());
    if (m_triesL->text() != tries) {
        m_triesL->setText(tries);
        // Three digits and more are made smaller rather than run into the icon.
        const QFont f = FontFit::shrink(Fonts::sans(14, true), {0.9, 0, 6}, [&](const QFont &font) {
            return QFontMetrics(font).horizontalAdvance(tries) <= m_triesL->width();
        });
        if (m_triesL->font() != f)
            m_triesL->setFont(f);
    }
    const QString correct = QString::number(m_game.CorrectL());
    if (m_correctL->text() != correct)
        m_correctL->setText(correct);

    // The message is refitted only when it changes. showFrame2 and hideFrame2 refit it when the
    // free height changes.
    const QString message = m_game.infoText();
    if (m_info->text() != message) {
        m_info->setText(message);
        m_info->setLayoutDirection(Fonts::directionOf(message));
        fitInfo();
    }

    // Typing is not echoed back; a change made by the game (reset) is shown.
    if (m_game.Text4() != m_lastText4) {
        m_lastText4 = m_game.Text4();
        if (m_text4->text() != m_lastText4)
            m_text4->setText(m_lastText4);
    }
    syncList(m_list5, m_game.List5());
    syncList(m_list4, m_game.List4());
}
