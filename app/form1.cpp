// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form1.h"

#include "browser/openfile.h"
#include "lists/editorpanel.h"
#include "match/matchview.h"
#include "platform/messageboxes.h"
#include "records/recordsmodel.h"
#include "records/recordswindow.h"
#include "sentences/gra.h"
#include "spelling/spelling.h"

#include "platform/clickablelabel.h"
#include "platform/fonts.h"
#include "platform/picturestore.h"
#include "platform/pressable.h"
#include "platform/svgpicture.h"
#include "platform/texts.h"
#include "platform/twips.h"
#include "zoom.h"

#include <QApplication>
#include <QFileDialog>
#include <QStandardPaths>
#include <QComboBox>
#include <QCheckBox>
#include <QLabel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QToolButton>
#include <QWindow>

namespace {
// Background of the menu entry under the mouse, applied through labelPalette.
const QColor menuHighlight(159, 196, 163);
// Around the window in full screen.
const QColor fullScreenFrame(34, 40, 36);

QString coverPath(int index)
{
    // Resource path of a stored cover picture: index 2 gives ":/pictures/cover2.svg".
    return QStringLiteral(":/pictures/cover%1.svg").arg(index);
}

void place(QWidget *w, int left, int top, int width, int height)
{
    // Every layout number in this file is in twips; Twips::rect turns them into pixels.
    w->setGeometry(Twips::rect(left, top, width, height));
}

// A panel over the board: warm paper with a thin frame.
void stylePanel(QWidget *panel)
{
    // A plain QWidget paints its style-sheet background only with this attribute. The "#name"
    // selector matches the panel alone, so its buttons and labels do not inherit the frame.
    panel->setAttribute(Qt::WA_StyledBackground, true);
    panel->setStyleSheet(QStringLiteral("#%1 { background: #fdf9f0; border: 1px solid #c8b68f; border-radius: 6px; }")
                             .arg(panel->objectName()));
}

QToolButton *iconButton(QWidget *parent, PictureStore &store, const QString &picture, const QString &toolTip, int left,
                        int top, int width, int height)
{
    auto *b = new QToolButton(parent);
    // The icon is 6 pixels smaller than the button on each axis, leaving a margin inside the
    // raised frame.
    b->setIconSize(Twips::rect(0, 0, width, height).size() - QSize(6, 6));
    b->setIcon(SvgIcons::icon(picture, b->iconSize(), store));
    b->setAutoRaise(true);
    b->setToolTip(toolTip);
    // The accessible name copies the tool tip, so a button given an empty tool tip needs its
    // accessible name set afterwards, as Command18 does.
    b->setAccessibleName(toolTip);
    place(b, left, top, width, height);
    return b;
}

QPushButton *panelButton(QWidget *parent, const QString &caption, int left, int top, int width, int height)
{
    auto *b = new QPushButton(caption, parent);
    b->setFont(Fonts::sans(10, true));
    place(b, left, top, width, height);
    return b;
}
}

Form1::Form1(Form1Model &model, const Services &services, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , m_model(model)
    , m_services(services)
{
    // The title strip and the menu must exist before the match view and the connections below,
    // which use OpenIt, lang, the Command buttons and Label7.
    setObjectName(QStringLiteral("form1"));
    setWindowTitle(QStringLiteral("Zelm"));
    // One drawn size: the window system scales it for its task bar and switcher.
    setWindowIcon(SvgIcons::icon(QStringLiteral(":/pictures/icon.svg"), QSize(64, 64), *m_services.pictures));
    m_background = new SvgPicture(QStringLiteral(":/pictures/background.svg"), *m_services.pictures, this);
    // The background never takes clicks; they reach the widgets over it.
    m_background->setAttribute(Qt::WA_TransparentForMouseEvents);

    buildTitle();
    buildMenu();
    m_matchView = new MatchView(this, m_model.game(), m_services, m_model);
    // The editor is built when it is first shown: the start screen does not
    // show it, and its many controls would delay the first paint.
    connect(&m_model.editor(), &PairListEditor::panelVisibleChanged, this, [this](bool visible) {
        if (visible)
            editorPanel();
    });
    buildAbout();
    // The options panel is built when it is first shown, like the editor.
    buildShortcuts();

    Shell *shell = &m_model.shell();
    // Menu entries 7 to 9 belong to the match view, not to makeLabel7, but are kept in Label7 so
    // hover and click treat all entries alike.
    for (int i = 7; i <= 9; ++i)
        Label7[i] = m_matchView->label7(i);
    connect(m_matchView, &MatchView::label7Clicked, this, &Form1::Label7_Click);
    connect(m_matchView, &MatchView::label7Hovered, this, &Form1::Label7_MouseMove);
    connect(m_matchView, &MatchView::recordsRequested, this, &Form1::openRecordsWindow);
    connect(OpenIt, &QToolButton::clicked, shell, &Shell::OpenIt_Click);
    connect(Command3, &QToolButton::clicked, shell, &Shell::Command3_Click);
    connect(Command5, &QToolButton::clicked, shell, &Shell::Command5_Click);
    connect(Command18, &QToolButton::clicked, shell, &Shell::Command18_Click);
    connect(Command23, &QPushButton::clicked, shell, &Shell::Command23_Click);
    connect(lang, &QPushButton::clicked, shell, &Shell::lang_Click);
    // Every change in the shell redraws captions, panels and options through showShell.
    connect(shell, &Shell::changed, this, &Form1::showShell);
    connect(shell, &Shell::windowEnabledChanged, this, &QWidget::setEnabled);
    connect(&m_model, &Form1Model::captionChanged, this, &Form1::showCaption);
    // Registered with the model only after every widget exists; the destructor sets it back to
    // null before anything is deleted.
    m_model.setWindow(this);

    startUp();
}

Form1::~Form1()
{
    // The model stops reaching this window before its children go.
    m_model.setWindow(nullptr);
    // Windows and views first, while the models they show still live.
    delete m_browser;
    delete m_editorPanel;
    delete m_matchView;
}

void Form1::buildTitle()
{
    Title = new SvgPicture(QStringLiteral(":/pictures/title.svg"), *m_services.pictures, this);
    Title->setObjectName(QStringLiteral("Title"));
    // 26580 twips wide, nearly twice the window's 13995, so the strip reaches past the right edge;
    // the window clips it, or in full screen the curtains of placeContent do.
    place(Title, 0, 0, 26580, 435);
    // Title and FileN drag the window; Image1 and Image2 act on mouse release. All four are
    // handled in eventFilter.
    Title->installEventFilter(this);

    lang = new QPushButton(Title);
    lang->setObjectName(QStringLiteral("lang"));
    // Checked while the program is in English; showShell sets the state and the caption.
    lang->setCheckable(true);
    lang->setFont(Fonts::sans(8, true));
    lang->setFocusPolicy(Qt::TabFocus);
    place(lang, 75, 75, 780, 330);

    FileN = new QLabel(QStringLiteral("..."), Title);
    FileN->setObjectName(QStringLiteral("FileN"));
    FileN->setFont(Fonts::caption(12));
    FileN->setAlignment(Qt::AlignCenter);
    place(FileN, 7950, 75, 4665, 330);
    FileN->installEventFilter(this);

    Image2 = new QLabel(Title);
    Image2->setObjectName(QStringLiteral("Image2"));
    // The tool tip stays fixed, while showShell sets the accessible name in the current language.
    Image2->setToolTip(QStringLiteral("تصغير"));
    Image2->setCursor(Qt::PointingHandCursor);
    Pressable::mark(Image2);
    place(Image2, 13185, 135, 270, 300);
    Image2->installEventFilter(this);

    Image1 = new QLabel(Title);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setToolTip(QStringLiteral("إغلاق"));
    Image1->setCursor(Qt::PointingHandCursor);
    Pressable::mark(Image1);
    place(Image1, 13515, 120, 270, 300);
    Image1->installEventFilter(this);
}

QLabel *Form1::makeLabel7(int index, QWidget *parent, int top)
{
    auto *label = new ClickableLabel(parent);
    label->setObjectName(QStringLiteral("Label7_%1").arg(index));
    label->setAutoFillBackground(true);
    label->setFont(Fonts::sans(10, true));
    // Menu entries are labels; ClickableLabel's clicked and hovered signals stand in for button
    // behaviour.
    Pressable::mark(label, QAccessible::MenuItem);
    // Reachable with the keyboard too: Tab to an entry, Enter or Space runs it.
    label->setFocusPolicy(index == 2 ? Qt::NoFocus : Qt::TabFocus);
    label->setPalette(labelPalette(label, false));
    place(label, 300, top, 2850, 330);
    // The index is captured, so each entry reports its own slot to Label7_Click and
    // Label7_MouseMove.
    connect(label, &ClickableLabel::clicked, this, [this, index] { Label7_Click(index); });
    connect(label, &ClickableLabel::hovered, this, [this, index] { Label7_MouseMove(index); });
    Label7[index] = label;
    return label;
}

void Form1::buildMenu()
{
    MainMenu = new SvgPicture(QStringLiteral(":/pictures/menu.svg"), *m_services.pictures, this);
    MainMenu->setObjectName(QStringLiteral("MainMenu"));
    place(MainMenu, 10575, 6060, 3495, 3525);

    // Pairs of Label7 index and top in twips, in their order from top to bottom. Qt's default tab
    // order follows creation order, so Tab walks the entries down the menu even though index 4
    // sits above index 3.
    const std::pair<int, int> entries[] = {{0, 675}, {1, 990}, {4, 1320}, {3, 1620}, {5, 1935}, {11, 2280}, {10, 2625}, {6, 2970}};
    for (const auto &[index, top] : entries)
        makeLabel7(index, MainMenu, top);
    // Index 2 lies outside the visible part of the window.
    makeLabel7(2, this, 0)->setGeometry(-400, -400, 10, 10);

    PictureStore &pictures = *m_services.pictures;
    // The icon buttons stand over the left end of entries 0, 1, 5 and 11; showShell indents
    // English captions to clear them.
    OpenIt = iconButton(MainMenu, pictures, QStringLiteral(":/pictures/icon_open.svg"), QStringLiteral("فتح"), 330, 690, 390, 345);
    Command3 = iconButton(MainMenu, pictures, QStringLiteral(":/pictures/icon_edit.svg"), QStringLiteral("إضافة أو تحرير القوائم"), 330, 1020, 390, 345);
    Command18 = iconButton(MainMenu, pictures, QStringLiteral(":/pictures/icon_options.svg"), QString(), 330, 1935, 390, 345);
    Command18->setAccessibleName(QStringLiteral("Options"));
    Command5 = iconButton(MainMenu, pictures, QStringLiteral(":/pictures/icon_reset.svg"), QStringLiteral("مسح المدخلات"), 330, 2280, 390, 345);
}

void Form1::buildAbout()
{
    Update = new QWidget(this);
    Update->setObjectName(QStringLiteral("Update"));
    stylePanel(Update);
    // The about panel takes the same rectangle as the options panel, so only their stacking order
    // decides which one is seen.
    place(Update, 330, 1055, 9915, 8280);

    Command23 = panelButton(Update, QStringLiteral("X"), 165, 240, 600, 435);
    Command23->setAccessibleName(QStringLiteral("Close"));

    auto *title = new QLabel(QStringLiteral("حول البرنامج"), Update);
    title->setObjectName(QStringLiteral("Label1"));
    title->setFont(Fonts::sans(14, true));
    title->setAlignment(Qt::AlignCenter);
    place(title, 1485, 255, 7815, 405);

    auto *picture = new SvgPicture(QStringLiteral(":/pictures/about.svg"), *m_services.pictures, Update);
    place(picture, 3390, 1245, 3060, 1980);

    // The version text is fixed here, not taken from the build's version.
    auto *version = new QLabel(QStringLiteral("V 4"), Update);
    version->setObjectName(QStringLiteral("Label5"));
    version->setFont(Fonts::sans(11, true));
    version->setAlignment(Qt::AlignCenter);
    place(version, 510, 3375, 8730, 330);
}

void Form1::buildOptions()
{
    Options = new QWidget(this);
    Options->setObjectName(QStringLiteral("Options"));
    stylePanel(Options);
    place(Options, 330, 1055, 9915, 8280);
    // Hidden until the shell asks for options; showShell shows or hides it from then on.
    Options->hide();

    const QString open = QStringLiteral("فتح");
    Command16 = panelButton(Options, QStringLiteral("X"), 135, 255, 495, 390);
    Command16->setAccessibleName(QStringLiteral("Close"));

    Command27 = panelButton(Options, QStringLiteral("الكلمات"), 7620, 495, 1380, 495);
    Command27->setToolTip(open);
    // Never shown, but clicking it would hide the options panel directly, without going through
    // the shell.
    Command27->hide();
    connect(Command27, &QPushButton::clicked, Options, &QWidget::hide);

    Command24 = panelButton(Options, QStringLiteral("قواعد"), 660, 2460, 2385, 495);
    Command24->setToolTip(open);
    Command24->setObjectName(QStringLiteral("Command24"));
    Command26 = panelButton(Options, QStringLiteral("spelling"), 660, 2940, 2385, 495);
    Command26->setToolTip(open);
    Command26->setObjectName(QStringLiteral("Command26"));
    Command12 = panelButton(Options, QStringLiteral("تغيير خلفية الأزرار"), 660, 3420, 2385, 495);
    Command12->setToolTip(open);
    connect(Command24, &QPushButton::clicked, this, &Form1::Command24_Click);
    connect(Command26, &QPushButton::clicked, this, &Form1::Command26_Click);

    // Stored cover pictures 0 to 2 and, at index 3, the preview of the current one.
    for (int i = 0; i < 3; ++i) {
        // The hidden buttons carry their cover path in the "picture" property.
        Command13[i] = new QPushButton(Options);
        Command13[i]->setProperty("picture", coverPath(i));
        Command13[i]->hide();
    }
    Command13[3] = new QPushButton(Options);
    Command13[3]->setObjectName(QStringLiteral("Command13_3"));
    Command13[3]->setFocusPolicy(Qt::NoFocus);
    place(Command13[3], 660, 3900, 2385, 870);
    // The preview's icon is 8 pixels smaller than the button on each axis, and showOptions draws
    // it at that size.
    Command13[3]->setIconSize(Command13[3]->size() - QSize(8, 8));

    Command22 = panelButton(Options, QStringLiteral("إغلاق البرنامج"), 660, 4755, 2385, 600);
    Command22->setToolTip(open);
    // Hidden, but still connected below to Command22_Click, which the spelling window also uses to
    // end the program.
    Command22->hide();

    // The volume group is only a picture of controls; it does nothing.
    auto *volume = new QWidget(Options);
    volume->setObjectName(QStringLiteral("Picture3"));
    place(volume, 915, 1410, 1755, 420);
    auto *down = new QToolButton(volume);
    down->setText(QStringLiteral("−"));
    down->setToolTip(QStringLiteral("خفض الصوت"));
    place(down, 0, 30, 360, 360);
    auto *bar = new QLabel(volume);
    bar->setFrameShape(QFrame::StyledPanel);
    place(bar, 405, 120, 600, 180);
    auto *level = new QLabel(QStringLiteral("0"), volume);
    level->setAlignment(Qt::AlignCenter);
    place(level, 1035, 60, 300, 300);
    auto *up = new QToolButton(volume);
    up->setText(QStringLiteral("+"));
    up->setToolTip(QStringLiteral("رفع الصوت"));
    place(up, 1380, 30, 360, 360);

    auto *picture = new SvgPicture(QStringLiteral(":/pictures/options.svg"), *m_services.pictures, Options);
    picture->setObjectName(QStringLiteral("Picture8"));
    place(picture, 3945, 1545, 3825, 3900);

    // Both blocks are parented to Options, so they can only be built after it.
    buildDisplay();
    buildSpeech();

    Shell *shell = &m_model.shell();
    connect(Command16, &QPushButton::clicked, shell, &Shell::Command16_Click);
    connect(Command12, &QPushButton::clicked, shell, &Shell::Command12_Click);
    connect(Command22, &QPushButton::clicked, shell, &Shell::Command22_Click);
}

QWidget &Form1::optionsPanel()
{
    // Built on first use. Stacking it under the editor, or under the about panel when there is no
    // editor yet, keeps it at the back of the three panels. showOptions fills its texts at once.
    if (!Options) {
        buildOptions();
        // Behind the editor and the about panel.
        Options->stackUnder(m_editorPanel ? static_cast<QWidget *>(m_editorPanel) : Update);
        showOptions();
    }
    return *Options;
}

void Form1::buildShortcuts()
{
    auto *f11 = new QShortcut(QKeySequence(Qt::Key_F11), this);
    // F11 toggles full screen in both directions.
    connect(f11, &QShortcut::activated, this, [this] { setFullScreen(!isFullScreen()); });
    m_leaveFullScreen = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Escape is active only in full screen: changeEvent enables it when the state changes.
    m_leaveFullScreen->setEnabled(false);
    connect(m_leaveFullScreen, &QShortcut::activated, this, [this] { setFullScreen(false); });
}

void Form1::buildDisplay()
{
    Display = new QWidget(Options);
    Display->setObjectName(QStringLiteral("Display"));
    place(Display, 660, 5640, 7110, 900);

    m_zoomLabel = new QLabel(Display);
    m_zoomLabel->setFont(Fonts::sans(10, true));
    m_zoomLabel->setAlignment(Qt::AlignCenter);
    place(m_zoomLabel, 0, 0, 1800, 420);

    ZoomChoice = new QComboBox(Display);
    ZoomChoice->setObjectName(QStringLiteral("ZoomChoice"));
    ZoomChoice->setFont(Fonts::sans(10, true));
    for (const int zoom : Zoom::choices())
        ZoomChoice->addItem(QString(), zoom);
    // findData gives -1 when the model's zoom is not among the choices; the max then selects the
    // first item.
    ZoomChoice->setCurrentIndex(std::max(0, ZoomChoice->findData(m_model.zoom())));
    place(ZoomChoice, 1860, 0, 2400, 420);
    // activated fires only on a user's choice, so setting the current index from code never writes
    // back to the model.
    connect(ZoomChoice, &QComboBox::activated, this,
            [this](int index) { m_model.setZoom(ZoomChoice->itemData(index).toInt()); });

    FullScreen = panelButton(Display, QString(), 4440, 0, 2670, 420);
    FullScreen->setObjectName(QStringLiteral("FullScreen"));
    connect(FullScreen, &QPushButton::clicked, this, [this] { setFullScreen(!isFullScreen()); });

    // Qt scales every window by one factor, read when the program starts.
    m_zoomNote = new QLabel(Display);
    m_zoomNote->setFont(Fonts::sans(8, false));
    m_zoomNote->setAlignment(Qt::AlignCenter);
    m_zoomNote->setWordWrap(true);
    place(m_zoomNote, 0, 480, 7110, 420);
}

void Form1::relabelDisplay()
{
    const bool english = m_model.isEnglish();
    m_zoomLabel->setText(Texts::Zoom.in(english));
    for (int i = 0; i < ZoomChoice->count(); ++i)
        ZoomChoice->setItemText(i, Zoom::caption(ZoomChoice->itemData(i).toInt(), english));
    // The caption follows the current state; changeEvent calls this again after every state
    // change.
    FullScreen->setText((isFullScreen() ? Texts::LeaveFullScreen : Texts::FullScreen).in(english));
    m_zoomNote->setText(Texts::ZoomNote.in(english));
}

void Form1::setFullScreen(bool fullScreen)
{
    // Asking for the state already in force does nothing, so the saved geometry is not
    // overwritten.
    if (fullScreen == isFullScreen())
        return;
    // Without a window manager that knows full screen (a bare X server, a
    // kiosk) the window takes the screen itself and gives it back.
    if (fullScreen) {
        // Saved before leaving the normal state. It is still invalid until the first full screen,
        // and showNormal alone is used then.
        m_normalGeometry = geometry();
        showFullScreen();
        // Through the window itself: QWidget::setGeometry would end full screen.
        if (const QScreen *s = screen(); s && windowHandle())
            windowHandle()->setGeometry(s->geometry());
    } else {
        showNormal();
        if (m_normalGeometry.isValid())
            setGeometry(m_normalGeometry);
    }
}

void Form1::placeContent()
{
    // The window's natural size, the same 13995 by 10545 twips that startUp gives it.
    const QSize natural(Twips::px(13995), Twips::px(10545));
    // Content is centred only in full screen. For a natural size of 933×703 pixels on a 1920×1080
    // window, the offset is (493, 188). The max keeps it at zero when the screen is smaller than
    // the content.
    const QPoint offset = isFullScreen() ? QPoint(std::max(0, (width() - natural.width()) / 2),
                                                  std::max(0, (height() - natural.height()) / 2))
                                         : QPoint();
    // Children are moved by the change in offset, not placed anew, so repeated calls do nothing,
    // and leaving full screen moves everything back by the old offset.
    const QPoint delta = offset - m_contentOffset;
    if (delta.isNull())
        return;
    m_contentOffset = offset;
    for (QObject *child : children()) {
        auto *w = qobject_cast<QWidget *>(child);
        // Separate windows and the curtains themselves stay where they are.
        if (w && !w->isWindow() && !m_curtains.contains(w))
            w->move(w->pos() + delta);
    }
    // The title strip and the menu reach past the window's edge, which
    // clipped them; in full screen two curtains do.
    if (m_curtains.isEmpty()) {
        for (int i = 0; i < 2; ++i) {
            auto *curtain = new QWidget(this);
            curtain->setAutoFillBackground(true);
            QPalette p = curtain->palette();
            p.setColor(QPalette::Window, fullScreenFrame);
            curtain->setPalette(p);
            m_curtains << curtain;
        }
    }
    const QRect content(offset, natural);
    // Curtain 0 covers everything right of the content over the full height, and curtain 1
    // everything below it over the full width. With the example above, curtain 0 starts at x 1426
    // and is 494 pixels wide.
    m_curtains[0]->setGeometry(content.right() + 1, 0, std::max(0, width() - content.right() - 1), height());
    m_curtains[1]->setGeometry(0, content.bottom() + 1, width(), std::max(0, height() - content.bottom() - 1));
    for (QWidget *curtain : std::as_const(m_curtains)) {
        // In a normal window the offset is null and the curtains are hidden. Raising them keeps
        // them above the moved content.
        curtain->setVisible(!offset.isNull());
        curtain->raise();
    }
    update();
}

void Form1::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // m_leaveFullScreen is null until buildShortcuts has run, so state changes during construction
    // are skipped.
    if (event->type() == QEvent::WindowStateChange && m_leaveFullScreen) {
        m_leaveFullScreen->setEnabled(isFullScreen());
        // The display block exists only once the options panel has been built.
        if (Options)
            relabelDisplay();
        placeContent();
    }
}

void Form1::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeContent();
}

void Form1::paintEvent(QPaintEvent *)
{
    // Around the centred window in full screen, a quiet dark frame.
    if (m_contentOffset.isNull())
        return;
    QPainter p(this);
    p.fillRect(rect(), fullScreenFrame);
}

void Form1::buildSpeech()
{
    // Below the display block of the options panel.
    SpeakWords = new QCheckBox(Options);
    SpeakWords->setObjectName(QStringLiteral("SpeakWords"));
    SpeakWords->setFont(Fonts::sans(10, true));
    place(SpeakWords, 660, 6630, 7110, 450);
    // clicked fires only on a user's click, so setChecked in showSpeakOption does not call the
    // model back.
    connect(SpeakWords, &QCheckBox::clicked, &m_model, &Form1Model::setSpeakEnglishWords);
}

void Form1::startUp()
{
    resize(Twips::px(13995), Twips::px(10545));
    // The background fills the window and is lowered below every other child.
    m_background->setGeometry(rect());
    m_background->lower();
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        // A screen smaller than the window puts it partly off the screen.
        const QRect s = screen->geometry();
        move(s.x() + s.width() / 2 - width() / 2, s.y() + s.height() / 2 - height() / 2);
    }

    // Panels over the board: about in front of the editor, editor in front of
    // options; the records panel in front of the menu.
    m_matchView->board()->raise();
    Update->raise();
    m_matchView->frame2()->raise();
    showShell();
    showCaption();
    setEnabled(m_model.mainWindowEnabled());
}

void Form1::showShell()
{
    const Shell &shell = m_model.shell();
    // The editor is relabelled only if it has been built.
    if (m_editorPanel)
        m_editorPanel->relabel();
    lang->setChecked(shell.isEnglish());
    lang->setText(shell.switchCaption());
    const QStringList captions = shell.labelCaptions();
    const bool en = shell.isEnglish();
    Image1->setAccessibleName(Texts::CloseProgram.in(en));
    Image2->setAccessibleName(Texts::Minimize.in(en));
    // captions must hold at least 12 entries; entries 7 to 9 are captioned through the match view.
    for (int i = 0; i < 12; ++i) {
        if (i >= 7 && i <= 9) {
            m_matchView->setLabel7Caption(i, captions.at(i));
            continue;
        }
        // Skipping an unchanged caption avoids resetting alignment and indent on every shell
        // change. Empty slots are passed over.
        if (!Label7[i] || Label7[i]->text() == captions.at(i))
            continue;
        Label7[i]->setText(captions.at(i));
        // Arabic reads from the right edge; English starts clear of the
        // icon buttons that stand over the entries' left end.
        const bool rtl = Fonts::directionOf(captions.at(i)) == Qt::RightToLeft;
        Label7[i]->setAlignment(Qt::AlignVCenter | Qt::AlignAbsolute | (rtl ? Qt::AlignRight : Qt::AlignLeft));
        // The indents are in twips: 90 from the right for Arabic, and 480 from the left so English
        // text clears the icon buttons.
        Label7[i]->setIndent(rtl ? Twips::px(90) : Twips::px(480));
    }
    // The three panels keep one stacking order; showing or hiding one
    // uncovers whatever lies behind it.
    Update->setVisible(shell.aboutShown());
    // optionsPanel() builds the panel the first time options are shown; a panel never built has
    // nothing to hide.
    if (shell.optionsShown())
        optionsPanel().show();
    else if (Options)
        Options->hide();
    // Runs again after show() so that showSpeakOption, which skips its speech check while the
    // panel is hidden, now reaches it.
    showOptions();
}

void Form1::showOptions()
{
    if (!Options)
        return;
    const Shell &shell = m_model.shell();
    relabelDisplay();
    Command13[3]->setAccessibleName(Texts::NextCoverPicture.in(shell.isEnglish()));
    showSpeakOption();
    const QString cover = QStringLiteral("cover%1").arg(shell.coverPicture());
    // The "cover" property caches the name of the drawn picture, so the icon is rendered only when
    // the shell's cover changes. It starts empty, so the first call always draws.
    if (Command13[3]->property("cover").toString() != cover) {
        Command13[3]->setIcon(
            SvgIcons::icon(QStringLiteral(":/pictures/%1.svg").arg(cover), Command13[3]->iconSize(), *m_services.pictures));
        Command13[3]->setProperty("cover", cover);
    }
}

void Form1::showSpeakOption()
{
    const bool english = m_model.isEnglish();
    SpeakWords->setText(Texts::SpeakEnglishWords.in(english));
    SpeakWords->setLayoutDirection(english ? Qt::LeftToRight : Qt::RightToLeft);
    SpeakWords->setChecked(m_model.speakEnglishWords());
    // Speech availability and its tool tip are refreshed only while the options panel is visible.
    if (!Options->isVisible())
        return;
    const bool available = m_model.speechAvailable();
    SpeakWords->setEnabled(available);
    SpeakWords->setToolTip(available ? QString() : m_model.speechProblemText());
}

void Form1::showCaption()
{
    const QString caption = m_model.currentFileCaption();
    // A long subject keeps its beginning; "…" marks what is left out.
    const QString shown = FileN->fontMetrics().elidedText(caption, Qt::ElideRight, FileN->contentsRect().width());
    FileN->setText(shown);
    // The full caption appears as a tool tip only when it had to be shortened; screen readers
    // always get all of it.
    FileN->setToolTip(shown == caption ? QString() : caption);
    FileN->setAccessibleName(caption);
}

QPalette Form1::labelPalette(QLabel *label, bool highlighted) const
{
    // Colour by colour group: copying the colours of the window's current
    // group would leave a label greyed once a disabled window is enabled.
    QPalette p = label->palette();
    const QPalette window = palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        // Taken from the window's Base and Text colours for each group in turn, so a highlighted
        // entry uses menuHighlight in every state.
        p.setColor(group, QPalette::Window, highlighted ? menuHighlight : window.color(group, QPalette::Base));
        p.setColor(group, QPalette::WindowText, window.color(group, QPalette::Text));
    }
    return p;
}

void Form1::Label7_MouseMove(int index)
{
    // A disabled window ignores hovering; otherwise the entry under the mouse is highlighted and
    // every other one is reset.
    if (!isEnabled())
        return;
    for (QLabel *label : Label7)
        if (label)
            label->setPalette(labelPalette(label, label == Label7[index]));
}

void Form1::Label7_Click(int index)
{
    // Nothing but the window that disabled this one may act.
    if (!isEnabled())
        return;
    // Entries 3 and 4 also open and close the records frame in the match view: 3 shows it, 4 hides
    // it.
    m_model.shell().Label7_Click(index);
    // The records panel is drawn by the game's view.
    if (index == 3 || index == 4)
        m_matchView->showFrame2(index == 3);
}

EditorPanel &Form1::editorPanel()
{
    // Built once on first use. The transfer is set before relabel, and stacking under the about
    // panel places the editor in front of the options panel.
    if (!m_editorPanel) {
        m_editorPanel = new EditorPanel(this, m_model.editor(), m_services, m_model);
        m_editorPanel->setTransfer(m_model.transfer());
        m_editorPanel->relabel();
        // In front of the options panel, behind the about panel.
        m_editorPanel->stackUnder(Update);
    }
    return *m_editorPanel;
}

OpenFile *Form1::browser() const
{
    return m_browser;
}

OpenFileModel &Form1::showBrowserWindow()
{
    // One browser, created on first use and kept. The destructor deletes it before the match view.
    if (!m_browser)
        m_browser = new OpenFile(this, m_model, m_services);
    m_browser->show();
    m_browser->raise();
    m_browser->activateWindow();
    return m_browser->model();
}

void Form1::openRecordsWindow()
{
    RecordStore *store = m_model.records().store();
    if (!store) {
        // Records that failed were already told about, once.
        if (m_model.records().location().isEmpty() && m_services.messages)
            m_services.messages->show(Texts::NoRecordsKept.in(m_model.isEnglish()),
                                      QString(), MessageBoxes::OkOnly);
        return;
    }
    // The model and window are built once, the model first because the window is built on it. The
    // connections below are therefore made only once.
    if (!m_recordsModel) {
        m_recordsModel = std::make_unique<RecordsModel>(*store, m_model);
        m_recordsWindow = std::make_unique<RecordsWindow>(*m_recordsModel);
        m_recordsWindow->setFont(Fonts::sans(10));
        connect(m_recordsModel.get(), &RecordsModel::practiseRequested, this,
                [this](const QStringList &items, const QString &pupil) {
                    // The records window closes before practice starts.
                    m_recordsWindow->close();
                    m_model.practise(items, pupil);
                });
        connect(m_recordsWindow.get(), &RecordsWindow::exportRequested, this, &Form1::exportRecords);
        connect(&m_model.records(), &RecordsKeeper::recorded, m_recordsModel.get(), &RecordsModel::refresh);
        connect(&m_model.shell(), &Shell::changed, m_recordsWindow.get(), [this] {
            if (m_recordsWindow->isVisible())
                m_recordsWindow->relabel();
        });
    }
    // Refreshed on every opening, so the window shows records made since it last closed.
    m_recordsModel->refresh();
    m_recordsWindow->relabel();
    m_recordsWindow->show();
    m_recordsWindow->raise();
    m_recordsWindow->activateWindow();
}

void Form1::exportRecords()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = QFileDialog::getSaveFileName(
        m_recordsWindow.get(), m_recordsModel->text(RecordsModel::ExportButton),
        folder + QStringLiteral("/records.csv"), QStringLiteral("CSV (*.csv)"));
    // An empty path means the dialog was cancelled.
    if (path.isEmpty())
        return;
    const bool written = m_recordsModel->exportTo(path);
    // Without a message service, the export's result is not reported.
    if (m_services.messages)
        m_services.messages->show(m_recordsModel->text(written ? RecordsModel::ExportDone : RecordsModel::ExportFailed),
                                  QString(), MessageBoxes::OkOnly);
}

void Form1::bringToFront()
{
    raise();
    activateWindow();
}

void Form1::Command24_Click()
{
    if (!isEnabled())
        return;
    // Places itself below the main window's top and disables it while open.
    auto *gra = new Gra(this, m_services, &m_model);
    m_model.setMainWindowEnabled(false);
    connect(gra, &QObject::destroyed, &m_model, [model = &m_model] { model->setMainWindowEnabled(true); });
    gra->show();
}

void Form1::Command26_Click()
{
    if (!isEnabled())
        return;
    auto *spelling = new Spelling(this, m_services, &m_model);
    // The spelling window can end the whole program through the same shell slot as the
    // close-program button.
    connect(spelling, &Spelling::endProgramRequested, &m_model.shell(), &Shell::Command22_Click);
    connect(spelling, &QObject::destroyed, &m_model, [model = &m_model] { model->setMainWindowEnabled(true); });
    // Placed 450 twips below the top of the main window, keeping its own horizontal position; it
    // is opened before the main window is disabled.
    spelling->move(spelling->x(), y() + Twips::px(450));
    spelling->open();
    m_model.setMainWindowEnabled(false);
}

bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    // The filter sees the events of a disabled window too; it obeys none.
    if (!isEnabled())
        return QWidget::eventFilter(watched, event);
    // Close and minimise act on mouse release, not on press.
    if (watched == Image1 && event->type() == QEvent::MouseButtonRelease) {
        m_model.shell().Image1_Click();
        return true;
    }
    if (watched == Image2 && event->type() == QEvent::MouseButtonRelease) {
        showMinimized();
        return true;
    }
    if (watched == Title || watched == FileN) {
        if (event->type() == QEvent::MouseButtonPress) {
            auto *me = static_cast<QMouseEvent *>(event);
            // On Wayland a window cannot place itself: the window system moves it.
            if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")) && me->button() == Qt::LeftButton
                && windowHandle()) {
                windowHandle()->startSystemMove();
                return true;
            }
            // The shell records where the drag began. Its move() later returns the offset to
            // apply, or nothing when the left button is no longer held alone.
            m_model.shell().press(me->position().toPoint());
            return true;
        }
        if (event->type() == QEvent::MouseMove) {
            auto *me = static_cast<QMouseEvent *>(event);
            // A full-screen window stays where it is.
            if (const auto offset = m_model.shell().move(me->position().toPoint(), DragOrigin::onlyLeftHeld(me->buttons()));
                offset && !isFullScreen())
                move(pos() + *offset);
            // Every mouse move over the title strip is consumed, whether or not the window moved.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
