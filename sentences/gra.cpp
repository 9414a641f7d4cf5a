// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gra.h"

#include "platform/pressable.h"

#include "sentences/sentencetile.h"
#include "sentences/tilelayout.h"

#include "platform/filelists.h"
#include "platform/filesystem.h"
#include "platform/folderlistview.h"
#include "platform/fontfit.h"
#include "platform/fonts.h"
#include "platform/keepontop.h"
#include "platform/messageboxes.h"
#include "platform/programfolder.h"
#include "platform/texts.h"
#include "platform/twips.h"
#include "platform/userfolder.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QSignalBlocker>
#include <QFontMetrics>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSvgRenderer>

namespace {

// The main window's own title strip, which this window leaves uncovered.
constexpr int mainTitleHeight = 435;
constexpr int mainDefaultHeight = 10545;
constexpr int windowWidth = 12015;

const char *const windowTitleText = "ترتيب الجمل";
const char *const panelTitleText = "فتح ملف";

QFont wordFont() { return Fonts::friendly(14.25); }

// Shrinks a label's font until its text fits its width.
void fitText(QLabel *label, const QString &text, const QFont &base, double smallest)
{
    const int room = label->contentsRect().width() - 6;
    const QFont f = FontFit::shrink(base, {1, 0.5, smallest}, [&](const QFont &font) {
        return QFontMetrics(font).horizontalAdvance(text) <= room;
    });
    label->setFont(f);
    // Still too long at the smallest size: let it take a second line.
    label->setWordWrap(QFontMetrics(f).horizontalAdvance(text) > room);
    label->setLayoutDirection(Fonts::directionOf(text));
    label->setText(text);
}

void drawCloseBox(QPainter &p, const QRectF &box, bool pressed)
{
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = box.adjusted(1, 1, -1, -1);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, pressed ? QColor(150, 40, 30) : QColor(236, 110, 86));
    g.setColorAt(1, pressed ? QColor(196, 70, 50) : QColor(190, 58, 40));
    p.setPen(QPen(QColor(90, 25, 18), 1));
    p.setBrush(g);
    p.drawRoundedRect(r, 4, 4);
    const QPointF c = r.center() + (pressed ? QPointF(1, 1) : QPointF());
    const qreal d = qMin(r.width(), r.height()) * 0.22;
    p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(-d, -d), c + QPointF(d, d));
    p.drawLine(c + QPointF(-d, d), c + QPointF(d, -d));
}

QPixmap closeBoxPixmap(const QSize &size, bool pressed, qreal dpr)
{
    QPixmap pm(size * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    drawCloseBox(p, QRectF(QPointF(), QSizeF(size)), pressed);
    return pm;
}

// The title strip: the window's Arabic title at its right, the close box at
// its left end.
class TitleStrip : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const int visible = qMin(width(), parentWidget()->width());
        QLinearGradient g(0, 0, 0, height());
        g.setColorAt(0, QColor(44, 128, 126));
        g.setColorAt(1, QColor(24, 86, 88));
        p.fillRect(rect(), g);
        p.fillRect(QRect(0, height() - 2, width(), 2), QColor(232, 131, 58));
        drawCloseBox(p, QRectF(Twips::rect(105, 60, 270, 345)), false);
        p.setPen(Qt::white);
        p.setFont(Fonts::caption(11, true));
        p.setLayoutDirection(Qt::RightToLeft);
        p.drawText(QRect(40, 0, visible - 52, height() - 2), Qt::AlignRight | Qt::AlignVCenter,
                   QString::fromUtf8(windowTitleText));
    }
};

class PagePicture : public QWidget
{
public:
    PagePicture(const QString &path, QWidget *parent)
        : QWidget(parent)
        , m_renderer(path, this)
    {
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        if (m_renderer.isValid())
            m_renderer.render(&p, QRectF(rect()));
        else
            p.fillRect(rect(), QColor(251, 246, 234));
    }

private:
    QSvgRenderer m_renderer;
};

// The sentence-file panel with its title band.
class FilePanel : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(246, 240, 226));
        const QRect band(0, 0, width(), Twips::px(450));
        QLinearGradient g(0, 0, 0, band.height());
        g.setColorAt(0, QColor(44, 128, 126));
        g.setColorAt(1, QColor(24, 86, 88));
        p.fillRect(band, g);
        drawCloseBox(p, QRectF(Twips::rect(45, 45, 360, 360)), false);
        p.setPen(Qt::white);
        p.setFont(Fonts::caption(11, true));
        p.setLayoutDirection(Qt::RightToLeft);
        p.drawText(band.adjusted(40, 0, -10, 0), Qt::AlignRight | Qt::AlignVCenter,
                   QString::fromUtf8(panelTitleText));
        p.setPen(QPen(QColor(24, 86, 88), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

QLabel *makeLabel(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    // A teacher's "<b>" or "<br>" is shown as written, never as markup.
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(geometry);
    return label;
}

QPushButton *makeButton(QWidget *parent, const char *name, const QRect &geometry, const QString &tip)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    button->setToolTip(tip);
    button->setIconSize(geometry.size() - QSize(14, 12));
    return button;
}

const char *const tileStyle = "QLabel { background: rgb(255,253,245); border: 1px solid rgb(60,60,60); color: black; }"
                              " QLabel:focus { background: rgb(255,240,190); border: 2px solid rgb(24,86,88); }";

QPoint wholeTwips(const QPointF &pos)
{
    return QPoint(qRound(pos.x() * Twips::perPixel), qRound(pos.y() * Twips::perPixel));
}

}

Gra::Gra(QWidget *mainWindow, const Services &services, const InterfaceLanguage *language)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
    , m_mainWindow(mainWindow)
    , m_services(services)
    , m_language(language)
    , m_exercise(*services.programFolder, *services.random)
    , m_fileList(new FileList(*services.files, this))
    , m_drives(new DriveList(*services.files, this))
    , m_folders(new FolderList(*services.files, this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("Gra"));
    setWindowTitle(QString::fromUtf8(windowTitleText));

    lesson = new PagePicture(QStringLiteral(":/pictures/sentences.svg"), this);
    lesson->setObjectName(QStringLiteral("lesson"));

    QuesPic = new QWidget(lesson);
    QuesPic->setObjectName(QStringLiteral("QuesPic"));
    QuesPic->hide();

    const QFont words = wordFont();
    Label2 = makeLabel(QuesPic, "Label2", Twips::rect(30, 2265, 8580, 450));
    Label2->setFont(words);
    Label2->setText(QStringLiteral("  Question:"));
    Label1 = makeLabel(QuesPic, "Label1", Twips::rect(30, 3165, 11910, 585));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setStyleSheet(QStringLiteral("QLabel { background: rgb(255,224,192); border: 1px solid black; color: black; }"));
    Label1->setFont(words);
    Label3 = makeLabel(QuesPic, "Label3", Twips::rect(45, 4140, 8580, 450));
    Label3->setFont(words);
    Label3->setText(QStringLiteral("  Answer:"));

    Sentence = new SentenceLine(QuesPic);
    Sentence->setObjectName(QStringLiteral("Sentence"));
    Sentence->setGeometry(Twips::rect(30, 4635, 11910, 450));
    Sentence->setAlignment(Qt::AlignCenter);
    Sentence->setStyleSheet(QStringLiteral("QLabel { background: rgb(255,255,192); border: 1px solid black; color: black; }"));
    Sentence->setFont(words);
    connect(Sentence, &SentenceLine::tileDropped, this, &Gra::Sentence_DragDrop);

    Picture30 = new QWidget(QuesPic);
    Picture30->setObjectName(QStringLiteral("Picture30"));
    Picture30->setGeometry(Twips::rect(30, 5145, 11910, 795));
    Picture30->setAttribute(Qt::WA_StyledBackground);
    Picture30->setStyleSheet(QStringLiteral("#Picture30 { background: rgb(236,226,204); border: 1px solid rgb(150,130,100); }"));

    Label49 = makeLabel(Picture30, "Label49", Twips::rect(-150, 105, 180, 420));
    Label49->setFont(words);
    Label49->setAlignment(Qt::AlignCenter);
    Label49->setStyleSheet(QLatin1String(tileStyle));
    Label49->setText(QStringLiteral("*"));
    Label49->hide();

    const QFont counter = Fonts::sans(24);
    Label4 = makeLabel(QuesPic, "Label4", Twips::rect(7485, 420, 705, 795));
    Label5 = makeLabel(QuesPic, "Label5", Twips::rect(7545, 2250, 705, 795));
    for (QLabel *l : {Label4, Label5}) {
        l->setAlignment(Qt::AlignCenter);
        l->setFont(counter);
        l->setStyleSheet(QStringLiteral("QLabel { color: rgb(24,86,88); }"));
    }
    Label4->setToolTip(QStringLiteral("Right answers"));
    Label5->setToolTip(QStringLiteral("Wrong answers"));

    Command1 = makeButton(QuesPic, "Command1", Twips::rect(5850, 6240, 795, 600), QStringLiteral("Choose a sentence file"));
    Command1->setIcon(QIcon(QStringLiteral(":/pictures/icon_open.svg")));
    Command34 = makeButton(QuesPic, "Command34", Twips::rect(6645, 6240, 780, 600), QStringLiteral("Clear the sentence line"));
    Command34->setText(QStringLiteral("?"));
    Command34->setFont(Fonts::sans(16, true));
    Command31 = makeButton(QuesPic, "Command31", Twips::rect(7425, 6240, 795, 600), QStringLiteral("Next question"));
    Command31->setIcon(QIcon(QStringLiteral(":/pictures/icon_right.svg")));
    Command15 = makeButton(QuesPic, "Command15", Twips::rect(8220, 6240, 795, 600), QStringLiteral("Show all the words again"));
    Command15->setIcon(QIcon(QStringLiteral(":/pictures/icon_back.svg")));
    connect(Command1, &QPushButton::clicked, this, &Gra::Command1_Click);
    connect(Command34, &QPushButton::clicked, this, &Gra::Command34_Click);
    connect(Command31, &QPushButton::clicked, this, &Gra::Command31_Click);
    connect(Command15, &QPushButton::clicked, this, &Gra::Command15_Click);
    // The buttons show only icons: screen readers hear their names.
    Command1->setAccessibleName(Texts::OpenSentenceFile.in(english()));
    Command34->setAccessibleName(Texts::ClearSentenceLine.in(english()));
    Command31->setAccessibleName(Texts::NextQuestion.in(english()));
    Command15->setAccessibleName(Texts::ShowAllWords.in(english()));

    title = new TitleStrip(this);
    title->setObjectName(QStringLiteral("title"));
    title->setGeometry(Twips::rect(0, 0, 12840, 450));
    title->installEventFilter(this);
    Image2 = makeLabel(title, "Image2", Twips::rect(105, 60, 270, 345));
    Image2->setToolTip(QStringLiteral("Close"));
    Image2->installEventFilter(this);
    Pressable::mark(Image2);
    Image2->setAccessibleName(Texts::Close.in(english()));
    Image3 = makeLabel(title, "Image3", Twips::rect(12300, 15, 270, 345));
    Image3->setPixmap(closeBoxPixmap(Image3->size(), true, devicePixelRatioF()));

    // Wide enough for the drive and folder lists beside the file list.
    OpenFilePic = new FilePanel(this);
    OpenFilePic->setObjectName(QStringLiteral("OpenFilePic"));
    OpenFilePic->setGeometry(Twips::rect(1515, 1005, 7350, 4500));
    OpenFilePic->installEventFilter(this);
    Image4 = makeLabel(OpenFilePic, "Image4", Twips::rect(15, 15, 420, 420));
    Image4->setToolTip(QStringLiteral("Close"));
    Image4->installEventFilter(this);
    Pressable::mark(Image4);
    Image4->setAccessibleName(Texts::CloseFilePanel.in(english()));
    Drive1 = new QComboBox(OpenFilePic);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Drive1->setGeometry(Twips::rect(45, 480, 3300, 360));
    Drive1->setFont(Fonts::sans(9));
    connect(Drive1, &QComboBox::activated, this, [this](int index) {
        if (!m_syncing && !m_drives->setDrive(Drive1->itemText(index)))
            showDrives(); // not ready: the list stays where it was
    });
    connect(m_drives, &DriveList::changed, this, &Gra::Drive1_Change);
    Dir1 = FolderListView::make(OpenFilePic, Twips::rect(45, 885, 3300, 2970), [this](const QString &path) {
        if (!m_syncing)
            m_folders->setPath(path);
    });
    connect(m_folders, &FolderList::changed, this, &Gra::Dir1_Change);
    File1 = new QListWidget(OpenFilePic);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setGeometry(Twips::rect(3450, 480, 3855, 3375));
    File1->setFont(Fonts::sans(10));
    File1->setAccessibleName(Texts::SentenceFiles.in(english()));
    Dir1->setAccessibleName(Texts::Folders.in(english()));
    Drive1->setAccessibleName(Texts::Drives.in(english()));
    Home = new QPushButton(OpenFilePic);
    Home->setObjectName(QStringLiteral("Home"));
    Home->setGeometry(Twips::rect(45, 3900, 3300, 495));
    Home->setFont(Fonts::sans(10));
    connect(Home, &QPushButton::clicked, this, &Gra::Home_Click);
    OpenFile = new QPushButton(QStringLiteral("Open"), OpenFilePic);
    OpenFile->setObjectName(QStringLiteral("OpenFile"));
    OpenFile->setGeometry(Twips::rect(3450, 3900, 3855, 495));
    OpenFile->setFont(Fonts::sans(10));
    connect(OpenFile, &QPushButton::clicked, this, &Gra::OpenFile_Click);
    // A double click opens, whatever the desktop's single-click setting;
    // Enter on the chosen file does too.
    connect(File1, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        File1->setCurrentItem(item);
        OpenFile_Click();
    });
    File1->installEventFilter(this);
    connect(m_fileList, &FileList::changed, this, &Gra::listFiles);
    // Without a parent it would outlive the main window.
    if (mainWindow)
        connect(mainWindow, &QObject::destroyed, this, &QWidget::close);

    Form_Load();
}

Gra::~Gra() = default;

void Gra::Form_Load()
{
    const int mainHeight = m_mainWindow ? Twips::twips(m_mainWindow->height()) : mainDefaultHeight;
    const int height = mainHeight - mainTitleHeight - 800;
    setFixedSize(Twips::px(windowWidth), Twips::px(height));
    if (m_mainWindow) {
        m_mainWindow->setEnabled(false);
        move(m_mainWindow->x(), m_mainWindow->y() + Twips::px(450));
    }

    m_services.keepOnTop->keepOnTop(this);

    lesson->setGeometry(Twips::rect(0, 0, windowWidth, mainHeight - mainTitleHeight));
    title->raise();
    OpenFilePic->raise();

    OpenFilePic->show();
    QuesPic->hide();
    Label4->setText(QStringLiteral("0"));
    Label5->setText(QStringLiteral("0"));
    Home->setText(Texts::SentenceFiles.in(english()));
    Home->setToolTip(Texts::SentenceFilesTip.in(english()));

    // The drive and folder lists start at the user's own sentence folder,
    // made when it is not there yet, so that it is easy to find and fill.
    const QString mine = m_services.userFolder->sentencesPath();
    if (!mine.isEmpty() && !m_services.files->isFolder(mine))
        m_services.files->makeFolder(mine);
    const QString start = !mine.isEmpty() && m_services.files->isFolder(mine) ? mine : m_services.programFolder->path();
    {
        const QSignalBlocker quietDrives(m_drives);
        const QSignalBlocker quietFolders(m_folders);
        const QSignalBlocker quietFiles(m_fileList);
        QString drive;
        for (const QString &d : m_drives->drives()) {
            if (start.startsWith(d, Qt::CaseInsensitive) && d.size() > drive.size())
                drive = d;
        }
        m_drives->setDrive(drive);
        m_folders->setPath(start);
        m_fileList->setPattern(QStringLiteral("*.txt"));
        m_fileList->setPath(start);
    }
    showDrives();
    showFolders();
    m_browsing = false;
    listFiles();
    File1->setFocus(Qt::OtherFocusReason);
}

void Gra::listFiles()
{
    const QString selectedFolder = m_entries.value(File1->currentRow()).folder;
    const QString selectedName = m_entries.value(File1->currentRow()).name;
    m_entries.clear();
    if (m_browsing) {
        for (const QString &name : m_fileList->names())
            m_entries.append({m_fileList->path(), name});
    } else {
        // The program's folder, the samples that come with it, the user's own.
        QStringList folders{m_services.programFolder->path(),
                            QDir(m_services.programFolder->path()).filePath(QStringLiteral("data/samples"))};
        if (!m_services.userFolder->sentencesPath().isEmpty())
            folders << m_services.userFolder->sentencesPath();
        for (const QString &folder : std::as_const(folders)) {
            if (!m_services.files->isFolder(folder))
                continue;
            for (const QString &name : m_services.files->files(folder, QStringLiteral("*.txt")))
                m_entries.append({folder, name});
        }
    }
    showFileNames();
    for (int i = 0; i < m_entries.size(); ++i) {
        if (m_entries.at(i).folder == selectedFolder && m_entries.at(i).name == selectedName) {
            const QSignalBlocker block(File1);
            File1->setCurrentRow(i);
        }
    }
}

void Gra::showFileNames()
{
    const QSignalBlocker block(File1);
    File1->clear();
    for (const Entry &entry : std::as_const(m_entries)) {
        auto *item = new QListWidgetItem(entry.name, File1);
        item->setToolTip(QDir::toNativeSeparators(FileNames::join(entry.folder, entry.name)));
    }
    File1->setCurrentRow(-1);
}

void Gra::Drive1_Change()
{
    showDrives();
    m_folders->setPath(m_drives->drive());
}

void Gra::Dir1_Change()
{
    showFolders();
    // A folder chosen in the list: its files, until the usual places are asked for.
    m_browsing = true;
    m_fileList->setPath(m_folders->path());
    listFiles();
}

void Gra::Home_Click()
{
    m_browsing = false;
    listFiles();
}

void Gra::showDrives()
{
    m_syncing = true;
    FolderListView::showDrives(Drive1, m_drives->drives(), m_drives->drive());
    m_syncing = false;
}

void Gra::showFolders()
{
    m_syncing = true;
    // The folders from the drive down to the current one, then its subfolders.
    FolderListView::show(Dir1, FolderListView::trailTo(m_folders->path()), m_folders->path(),
                         m_folders->subfolders());
    m_syncing = false;
}

bool Gra::eventFilter(QObject *watched, QEvent *event)
{
    const auto type = event->type();
    if (watched == File1 && type == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && File1->currentItem()) {
            OpenFile_Click();
            return true;
        }
    }
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return QWidget::eventFilter(watched, event);
    auto *mouse = static_cast<QMouseEvent *>(event);
    const QPointF pos = mouse->position();

    if (watched == title) {
        if (type == QEvent::MouseButtonPress)
            title_MouseDown(pos);
        else if (type == QEvent::MouseMove)
            title_MouseMove(pos, mouse->buttons());
        return true;
    }
    if (watched == OpenFilePic) {
        if (type == QEvent::MouseButtonPress)
            OpenFilePic_MouseDown(pos);
        else if (type == QEvent::MouseMove)
            OpenFilePic_MouseMove(pos, mouse->buttons());
        return true;
    }
    if (watched == Image2 || watched == Image4) {
        auto *image = static_cast<QLabel *>(watched);
        if (type == QEvent::MouseButtonPress && image == Image2)
            Image2_MouseDown();
        // A click is a left release over the image; released elsewhere, nothing.
        if (type == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton
            && image->rect().contains(pos.toPoint())) {
            if (image == Image2)
                Image2_Click();
            else
                Image4_Click();
        }
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void Gra::title_MouseDown(const QPointF &pos)
{
    m_drag.press(wholeTwips(pos));
}

void Gra::title_MouseMove(const QPointF &pos, Qt::MouseButtons buttons)
{
    if (!DragOrigin::onlyLeftHeld(buttons))
        return;
    const QPoint at = m_drag.moved(QPoint(Twips::twips(x()), Twips::twips(y())), wholeTwips(pos));
    move(Twips::px(at.x()), Twips::px(at.y()));
}

void Gra::Image2_MouseDown()
{
    Image2->setPixmap(Image3->pixmap());
}

void Gra::Image2_Click()
{
    if (m_mainWindow)
        m_mainWindow->setEnabled(true);
    close();
}

void Gra::closeEvent(QCloseEvent *event)
{
    // However the window goes, the main window must not stay disabled.
    if (m_mainWindow)
        m_mainWindow->setEnabled(true);
    QWidget::closeEvent(event);
}

void Gra::OpenFilePic_MouseDown(const QPointF &pos)
{
    m_drag.press(wholeTwips(pos));
}

void Gra::OpenFilePic_MouseMove(const QPointF &pos, Qt::MouseButtons buttons)
{
    if (!DragOrigin::onlyLeftHeld(buttons))
        return;
    const QPoint at = m_drag.moved(QPoint(Twips::twips(OpenFilePic->x()), Twips::twips(OpenFilePic->y())), wholeTwips(pos));
    const int left = at.x();
    const int top = at.y();
    // Dragged out of the window, the panel could never be pressed again: a
    // part of its title band always stays in reach.
    const int reach = 40;
    const int x = qBound(reach - OpenFilePic->width(), Twips::px(left), width() - reach);
    const int y = qBound(0, Twips::px(top), height() - reach);
    OpenFilePic->move(x, y);
}

void Gra::Image4_Click()
{
    OpenFilePic->hide();
    // Closed before any file was opened: the question page, with its button
    // that brings the panel back, is shown rather than an empty page.
    if (QuesPic->isHidden()) {
        showQuestionPage();
        refresh();
    }
}

void Gra::showQuestionPage()
{
    QuesPic->setGeometry(Twips::rect(0, 400, Twips::twips(width()), 8480));
    QuesPic->show();
}

void Gra::OpenFile_Click()
{
    showQuestionPage();
    const Entry entry = m_entries.value(File1->currentRow());
    if (entry.name.isEmpty())
        m_exercise.LoadSentenceFile(QString());
    else
        m_exercise.LoadSentenceFile(entry.folder, entry.name);
    OpenFilePic->hide();
    m_exercise.Scramble();
    dealTiles();
    refresh();
    reportLoad();
}

void Gra::Command1_Click()
{
    // Files and folders added since the panel was last shown appear too.
    m_fileList->refresh();
    m_folders->refresh();
    showFolders();
    OpenFilePic->show();
    OpenFilePic->raise();
}

void Gra::Command34_Click()
{
    m_exercise.ClearSentence();
    refresh();
}

void Gra::Command31_Click()
{
    m_exercise.Scramble();
    dealTiles();
    refresh();
}

void Gra::Command15_Click()
{
    m_exercise.Restart();
    refresh();
}

void Gra::Sentence_DragDrop(int tile)
{
    m_exercise.DropWord(tile);
    refresh();
}

void Gra::SentenceTile_Tapped(int tile)
{
    // Placed at the end of the line, as a drop there would place it; only
    // while the line takes drops.
    if (!Sentence->isOpen())
        return;
    const bool hadFocus = tile < m_tiles.size() && m_tiles.at(tile)->hasFocus();
    Sentence_DragDrop(tile);
    // From the keyboard, the next word still to place takes the focus.
    if (hadFocus) {
        for (int step = 1; step <= m_tiles.size(); ++step) {
            SentenceTile *next = m_tiles.at((tile + step) % m_tiles.size());
            if (next->isVisible()) {
                next->setFocus(Qt::TabFocusReason);
                return;
            }
        }
        Command31->setFocus(Qt::TabFocusReason);
    }
}

void Gra::keyPressEvent(QKeyEvent *event)
{
    // Enter presses the focused button, as Space does.
    auto *button = qobject_cast<QPushButton *>(focusWidget());
    if (button && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        button->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Gra::dealTiles()
{
    // A tile may be the source of the drag that is just ending.
    for (SentenceTile *t : std::as_const(m_tiles)) {
        t->hide();
        t->deleteLater();
    }
    m_tiles.clear();

    QStringList words;
    for (const auto &tile : m_exercise.tiles())
        words << tile.word;
    const TileLayout::Row row = TileLayout::lay(
        words, Label49->font(), Label49->geometry(),
        Label49->width() - QFontMetrics(Label49->font()).horizontalAdvance(Label49->text()), Picture30->size());
    for (int j = 0; j < words.size(); ++j) {
        auto *tile = new SentenceTile(j, words.at(j), Picture30);
        tile->setObjectName(QStringLiteral("Label49_%1").arg(j + 1));
        tile->setFont(row.font);
        tile->setAlignment(Label49->alignment());
        tile->setStyleSheet(Label49->styleSheet());
        tile->setLayoutDirection(Fonts::directionOf(words.at(j)));
        tile->setCursor(Qt::OpenHandCursor);
        connect(tile, &SentenceTile::tapped, this, &Gra::SentenceTile_Tapped);
        tile->setGeometry(row.places.at(j));
        // Squeezed past its word only when nothing else fits.
        if (QFontMetrics(row.font).horizontalAdvance(words.at(j)) > row.places.at(j).width() - 2)
            tile->setToolTip(words.at(j));
        tile->show();
        m_tiles << tile;
    }
    // The keyboard starts at the first tile of the new question.
    if (!m_tiles.isEmpty() && isActiveWindow())
        m_tiles.first()->setFocus(Qt::TabFocusReason);
}

bool Gra::english() const
{
    return m_language && m_language->isEnglish();
}

QString Gra::problemText(SentenceExercise::Problem problem) const
{
    switch (problem) {
    case SentenceExercise::Problem::None:
        break;
    case SentenceExercise::Problem::NoFile:
        return Texts::ChooseSentenceFile.in(english());
    case SentenceExercise::Problem::Unreadable:
        return Texts::SentenceFileUnreadable.in(english());
    case SentenceExercise::Problem::TooLarge:
        return Texts::SentenceFileTooLarge.in(english());
    case SentenceExercise::Problem::NotText:
        return Texts::NotSentenceFile.in(english());
    case SentenceExercise::Problem::NoPairs:
        return Texts::NoQuestions.in(english());
    }
    return QString();
}

QString Gra::questionText() const
{
    if (m_exercise.problem() == SentenceExercise::Problem::None)
        return m_exercise.question();
    return problemText(m_exercise.problem());
}

void Gra::reportLoad()
{
    const SentenceExercise::Problem problem = m_exercise.answerList().isEmpty() && m_exercise.loadProblem() == SentenceExercise::Problem::None
        ? SentenceExercise::Problem::NoPairs
        : m_exercise.loadProblem();
    QString message = problemText(problem);
    if (problem == SentenceExercise::Problem::NoFile)
        message.clear(); // the question line says so; no box for an empty choice
    const int skipped = m_exercise.longAnswersSkipped();
    if (skipped > 0) {
        const QString count = QString::number(skipped);
        const QString most = QString::number(SentenceExercise::maxAnswerWords);
        const QString left = Texts::AnswersLeftOut.in(english()).arg(count, most);
        message = message.isEmpty() ? left : message + QLatin1Char('\n') + left;
    }
    if (!message.isEmpty())
        m_services.messages->show(message, QString(), MessageBoxes::OkOnly);
}

void Gra::refresh()
{
    const QFont words = wordFont();
    fitText(Label1, questionText(), words, 8);
    fitText(Sentence, m_exercise.sentenceLine(), words, 8);
    Sentence->setOpen(m_exercise.acceptingDrops());
    const auto &tiles = m_exercise.tiles();
    for (int j = 0; j < m_tiles.size() && j < tiles.size(); ++j)
        m_tiles.at(j)->setVisible(tiles.at(j).shown);
    const QFont counter = Fonts::sans(24);
    fitText(Label4, QString::number(m_exercise.rightCount()), counter, 10);
    fitText(Label5, QString::number(m_exercise.wrongCount()), counter, 10);
}
