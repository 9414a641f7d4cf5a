// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "openfile.h"

#include "browser/browserhost.h"
#include "platform/pressable.h"

#include "platform/clickablelabel.h"
#include "platform/filesystem.h"
#include "platform/folderlistview.h"
#include "platform/fonts.h"
#include "platform/keepontop.h"
#include "platform/texts.h"
#include "platform/twips.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QSvgRenderer>


namespace {
// Built-in resource paths for the background, the save banner and two icons.
const QString backgroundPicture = QStringLiteral(":/pictures/browser.svg");
const QString saveBannerPicture = QStringLiteral(":/pictures/browser_save.svg");
const QString refreshPicture = QStringLiteral(":/pictures/icon_refresh.svg");
const QString newFolderPicture = QStringLiteral(":/pictures/icon_newfolder.svg");
// Fills the window before the picture is drawn over it.
const QColor windowColour(236, 240, 244);

// The pictures are built into the program: there is always one to show.
QIcon refreshIcon()
{
    return QIcon(refreshPicture);
}

QIcon folderPlusIcon()
{
    return QIcon(newFolderPicture);
}
}

// The model's signals are connected before setUp is called, so whatever setUp emits already
// reaches sync and followPosition. The main window's place is handed to the model in twips.
OpenFile::OpenFile(QWidget *mainWindow, BrowserHost &host, const Services &services)
    : QWidget(mainWindow, Qt::Window | Qt::FramelessWindowHint)
    , m_model(host, services)
{
    // Closing destroys the window, and with it the model it owns as a member.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("OpenFile"));
    setWindowTitle(QStringLiteral("فتح ملف"));
    m_background = new QSvgRenderer(backgroundPicture, this);
    build();
    nameControls(host.isEnglish());

    connect(&m_model, &OpenFileModel::changed, this, &OpenFile::sync);
    connect(&m_model, &OpenFileModel::moved, this, &OpenFile::followPosition);
    connect(&m_model, &OpenFileModel::hideRequested, this, &QWidget::hide);
    connect(&m_model, &OpenFileModel::closeRequested, this, &QWidget::close);

    // Form_Load
    services.keepOnTop->keepOnTop(this);
    QRect main;
    // Without a main window the rectangle stays a null QRect, with x, y, width and height all 0.
    if (mainWindow)
        main = QRect(mainWindow->mapToGlobal(QPoint(0, 0)), mainWindow->size());
    m_model.setUp(QRect(Twips::twips(main.x()), Twips::twips(main.y()), Twips::twips(main.width()), Twips::twips(main.height())),
                  QDir::currentPath());
}

// Raising m_syncing makes the guarded handlers ignore signals the controls send while they are
// being deleted. Deleting the children here, in the destructor body, happens before the member
// model is destroyed. QWidget's own destructor would delete them only after the model is gone.
OpenFile::~OpenFile()
{
    // The controls go first, while the model their handlers reach still lives.
    m_syncing = true;
    qDeleteAll(findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly));
}

void OpenFile::nameControls(bool en)
{
    // Buttons that show only an icon, and lists and boxes without a label,
    // are named for screen readers in the interface language.
    ComdRefresh->setAccessibleName(Texts::Refresh.in(en));
    Image2->setAccessibleName(Texts::Close.in(en));
    Pressable::mark(Image2);
    Dir1->setAccessibleName(Texts::Folders.in(en));
    File1->setAccessibleName(Texts::Files.in(en));
    Drive1->setAccessibleName(Texts::Drives.in(en));
    Text1->setAccessibleName(Texts::FileNameField.in(en));
    Text2->setAccessibleName(Texts::NewFolderName.in(en));
}

// Every position and size is given in twips and converted by Twips::rect.
void OpenFile::build()
{
    const QFont captionFont = Fonts::caption(9);
    const QFont entryFont = Fonts::sans(10);

    auto *close = new ClickableLabel(this);
    connect(close, &ClickableLabel::clicked, this, [this] { m_model.closeAction(); });
    Image2 = close;
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(Twips::rect(135, 60, 360, 360));

    SaveImage = new QLabel(this);
    SaveImage->setObjectName(QStringLiteral("SaveImage"));
    SaveImage->setGeometry(Twips::rect(6630, 0, 1260, 465));
    // The banner is rendered at the label's own size. It stays hidden until sync shows it
    // according to the model.
    SaveImage->setPixmap(QIcon(saveBannerPicture).pixmap(SaveImage->size()));
    SaveImage->hide();

    ComdRefresh = new QPushButton(this);
    ComdRefresh->setObjectName(QStringLiteral("ComdRefresh"));
    ComdRefresh->setGeometry(Twips::rect(105, 555, 390, 390));
    ComdRefresh->setIcon(refreshIcon());
    ComdRefresh->setIconSize(QSize(18, 18));
    connect(ComdRefresh, &QPushButton::clicked, &m_model, &OpenFileModel::refresh);

    Drive1 = new QComboBox(this);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Drive1->setGeometry(Twips::rect(525, 540, 2745, 420));
    Drive1->setFont(Fonts::sans(9));
    // activated is sent only for a choice the user makes. The guard also covers a choice arriving
    // during sync.
    connect(Drive1, &QComboBox::activated, this, [this](int index) {
        if (!m_syncing)
            m_model.selectDrive(Drive1->itemText(index));
    });

    // Builds an underlined caption that calls the given model action when clicked. All three links
    // share a top of 555 and a height of 390 twips.
    auto link = [this](const char *name, int left, int width, void (OpenFileModel::*action)()) {
        auto *label = new ClickableLabel(this);
        connect(label, &ClickableLabel::clicked, this, [this, action] { (m_model.*action)(); });
        label->setObjectName(QLatin1String(name));
        label->setGeometry(Twips::rect(left, 555, width, 390));
        label->setAlignment(Qt::AlignCenter);
        label->setFont(Fonts::caption(9, true));
        label->setStyleSheet(QStringLiteral("QLabel { color: rgb(20, 70, 150); text-decoration: underline; }"));
        return label;
    };
    Label3 = link("Label3", 3390, 1455, &OpenFileModel::openDownloads);
    Label2 = link("Label2", 4875, 1605, &OpenFileModel::openDocuments);
    Label1 = link("Label1", 6495, 1335, &OpenFileModel::openDesktop);

    // Folder choices made while sync is refilling the view are not passed on.
    Dir1 = FolderListView::make(this, Twips::rect(90, 1050, 3165, 3915), [this](const QString &path) {
        if (!m_syncing)
            m_model.openFolder(path);
    });

    File1 = new QListWidget(this);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setGeometry(Twips::rect(3375, 1005, 4470, 3990));
    File1->setFont(Fonts::sans(9));
    // Changes to the current row caused by sync, and row -1 after a clear, are ignored.
    connect(File1, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!m_syncing && row >= 0)
            m_model.clickFile(row);
    });
    // A click on the row that is already current sends no currentRowChanged, so this unguarded
    // signal passes it on as well.
    connect(File1, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        m_model.clickFile(File1->row(item));
    });
    // Enter in the file list confirms the current file, as a double click does.
    File1->installEventFilter(this);
    connect(File1, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        m_model.doubleClickFile(File1->row(item));
    });

    // Buttons share the caption font, and their geometry is relative to the given parent.
    auto button = [this, &captionFont](QWidget *parent, const char *name, const QRect &at) {
        auto *b = new QPushButton(parent);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(at);
        b->setFont(captionFont);
        return b;
    };
    Command4 = button(this, "Command4", Twips::rect(90, 5040, 810, 495));
    connect(Command4, &QPushButton::clicked, &m_model, &OpenFileModel::closeAction);
    Command3 = button(this, "Command3", Twips::rect(885, 5040, 930, 495));
    Command3->setText(QStringLiteral("خيارات"));
    connect(Command3, &QPushButton::clicked, &m_model, &OpenFileModel::openOptions);
    ClearData = button(this, "ClearData", Twips::rect(1800, 5040, 1500, 495));
    ClearData->setDefault(true);
    // The OK button, Enter in the file-name entry and nothing else confirm through the same model
    // action.
    connect(ClearData, &QPushButton::clicked, &m_model, &OpenFileModel::confirm);

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    // Ends where the caption begins, so the two never overlap.
    Text1->setGeometry(Twips::rect(3390, 5055, 6600 - 3390, 465));
    Text1->setFont(entryFont);
    // textEdited is sent only for the user's edits, not for sync's setText calls, so the model's
    // text is not echoed back to it.
    connect(Text1, &QLineEdit::textEdited, &m_model, &OpenFileModel::setFileNameEntry);
    connect(Text1, &QLineEdit::returnPressed, &m_model, &OpenFileModel::confirm);

    Label16 = new QLabel(this);
    Label16->setObjectName(QStringLiteral("Label16"));
    Label16->setGeometry(Twips::rect(6615, 5145, 1350, 330));
    Label16->setFont(captionFont);
    Label16->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    const QIcon addIcon = folderPlusIcon();
    Command2 = button(this, "Command2", Twips::rect(150, 5880, 1470, 495));
    Command2->setText(QStringLiteral("حذف"));
    Command2->setIcon(addIcon);
    connect(Command2, &QPushButton::clicked, &m_model, &OpenFileModel::deleteFile);

    // The frame holds the new-folder button and entry. Their geometry is relative to the frame.
    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(Twips::rect(1695, 5595, 6180, 885));
    Frame1->setFrameShape(QFrame::StyledPanel);
    Command1 = button(Frame1, "Command1", Twips::rect(75, 300, 1200, 495));
    Command1->setText(QStringLiteral("أضف مجلد "));
    Command1->setIcon(addIcon);
    connect(Command1, &QPushButton::clicked, &m_model, &OpenFileModel::addFolder);
    Text2 = new QLineEdit(Frame1);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setGeometry(Twips::rect(1380, 285, 4710, 495));
    Text2->setFont(entryFont);
    connect(Text2, &QLineEdit::textEdited, &m_model, &OpenFileModel::setNewFolderName);
    // Enter in the folder-name entry adds the folder, as the button does.
    connect(Text2, &QLineEdit::returnPressed, &m_model, &OpenFileModel::addFolder);
}

// m_syncing stays set while the controls are filled from the model, so signals that these changes
// cause are not sent back to it.
void OpenFile::sync()
{
    m_syncing = true;
    const OpenFileModel::Captions c = m_model.captions();
    Label1->setText(c.desktop);
    Label2->setText(c.documents);
    Label3->setText(c.downloads);
    Label16->setText(c.fileName);
    ClearData->setText(c.ok);
    Command4->setText(c.close);
    // The direction is taken from the OK caption's text and given to both entries.
    const Qt::LayoutDirection direction = Fonts::directionOf(c.ok);
    Text1->setLayoutDirection(direction);
    Text2->setLayoutDirection(direction);

    FolderListView::showDrives(Drive1, m_model.drives(), m_model.currentDrive());

    syncFolders();

    const QStringList names = m_model.fileNames();
    QStringList listed;
    for (int i = 0; i < File1->count(); ++i)
        listed << File1->item(i)->text();
    // The list is cleared and refilled only when the names differ, so an unchanged list keeps its
    // items.
    if (listed != names) {
        File1->clear();
        File1->addItems(names);
    }
    // An index of -1 from the model leaves the list with no current row.
    File1->setCurrentRow(m_model.selectedIndex());

    // setText moves the cursor to the end, so an entry that already holds the model's text is left
    // alone while the user types.
    if (Text1->text() != m_model.fileNameEntry())
        Text1->setText(m_model.fileNameEntry());
    if (Text2->text() != m_model.newFolderName())
        Text2->setText(m_model.newFolderName());
    SaveImage->setVisible(m_model.saveBannerShown());
    // The width is fixed, and the height comes from the model, so the window grows or shrinks with
    // it.
    setFixedSize(Twips::px(OpenFileModel::width), Twips::px(m_model.height()));
    m_syncing = false;
}

void OpenFile::syncFolders()
{
    const QStringList trail = m_model.folderTrail();
    const QStringList subfolders = m_model.subfolders();
    // The empty string keeps the trail and the subfolders apart. For example, trail [a, b] with
    // subfolders [c] gives a different key from trail [a] with subfolders [b, c]. An unchanged key
    // leaves the view untouched.
    const QStringList key = trail + QStringList{QString()} + subfolders;
    if (key == m_shownFolders)
        return;
    m_shownFolders = key;
    FolderListView::show(Dir1, trail, m_model.currentFolder(), subfolders);
}

void OpenFile::followPosition()
{
    // The model works in twips, and the window moves in pixels.
    const QPoint at = m_model.position();
    move(Twips::px(at.x()), Twips::px(at.y()));
}

void OpenFile::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), windowColour);
    // The picture covers the window with its options panel open.
    m_background->render(&p, QRectF(0, 0, Twips::px(OpenFileModel::width), Twips::px(OpenFileModel::openHeight)));
    // The thin border of the window.
    p.setPen(QColor(90, 100, 110));
    p.setBrush(Qt::NoBrush);
    // Shrinking by one pixel keeps the right and bottom edges of the border inside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void OpenFile::mousePressEvent(QMouseEvent *event)
{
    // Positions go to the model in twips, rounded to whole units.
    const QPointF at = event->position() * Twips::perPixel;
    m_model.pressBackground(QPoint(qRound(at.x()), qRound(at.y())));
}

void OpenFile::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF at = event->position() * Twips::perPixel;
    // The model is told whether the left button alone is held while the background is dragged.
    m_model.moveBackground(QPoint(qRound(at.x()), qRound(at.y())), DragOrigin::onlyLeftHeld(event->buttons()));
}

void OpenFile::changeEvent(QEvent *event)
{
    // The main window disables itself while the browser is open (the open
    // icon, the editor's open switch); Qt passes that on to its child windows,
    // which would leave nothing on screen to click. The browser is a window of
    // its own and stays usable.
    if (event->type() == QEvent::EnabledChange && !isEnabled() && !testAttribute(Qt::WA_ForceDisabled))
        setEnabled(true);
    QWidget::changeEvent(event);
}

void OpenFile::closeEvent(QCloseEvent *event)
{
    // Closed from outside (the window manager): the same as the close button,
    // so the main window is never left disabled.
    if (!m_model.isClosed())
        m_model.closeAction();
    // The close is always accepted once the model has run its close action.
    event->accept();
}

bool OpenFile::eventFilter(QObject *watched, QEvent *event)
{
    // Enter with no current row falls through to the default handling. Otherwise the key is
    // consumed, so it goes no further than the double-click action.
    if (watched == File1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && File1->currentRow() >= 0) {
            m_model.doubleClickFile(File1->currentRow());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
