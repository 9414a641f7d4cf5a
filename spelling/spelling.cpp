// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "spelling.h"

#include "fittedtext.h"

#include "platform/speech.h"
#include "platform/fontfit.h"
#include "platform/filelists.h"
#include "platform/filesystem.h"
#include "platform/folderlistview.h"
#include "platform/fonts.h"
#include "platform/keepontop.h"
#include "platform/messageboxes.h"
#include "platform/programfolder.h"
#include "platform/texts.h"
#include "platform/twips.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QFrame>
#include <QIcon>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QSvgRenderer>

namespace {

// Sizes are in twips, turned into pixels by Twips::px; the client width is the outer width less
// the frame.
constexpr int outerWidth = 13995;
// The fixed frame takes two pixels on either side of the client area.
constexpr int frameWidth = 60;
constexpr int clientHeight = 5700;

// windowColour fills under the background picture, panelColour fills the list panel, and
// hintColour draws the hint's letters.
const QColor windowColour(192, 192, 192);
const QColor panelColour(212, 208, 200);
const QColor hintColour(220, 0, 0);

QFont clueFont()
{
    // A Naskh face reads like a schoolbook; Latin clues keep a plain sans.
    QFont f = Fonts::sans(36);
    // Families are tried in order for each letter, so Latin comes from the first face, Arabic from
    // the Naskh face before the other Arabic one, and DejaVu Sans comes last.
    f.setFamilies({Fonts::NotoSans, Fonts::NotoNaskhArabic, Fonts::NotoSansArabic, Fonts::DejaVuSans});
    return f;
}

QFont letterFont(double pointSize)
{
    // A round, open face with a single-storey a, easy for beginners to read.
    QFont f = Fonts::friendly(pointSize);
    // The preferred face goes first, with the friendly font's own families kept behind it as
    // fallbacks.
    QStringList families{Fonts::UrwGothic};
    families << f.families();
    f.setFamilies(families);
    return f;
}

// The widest letters of both alphabets; the Arabic ones stand alone on a
// tile, in their widest form.
const QStringList &wideLetters()
{
    static const QStringList letters{QStringLiteral("W"), QStringLiteral("M"), QStringLiteral("m"),
                                     QStringLiteral("\u0635"), QStringLiteral("\u0636"), QStringLiteral("\u0633"),
                                     QStringLiteral("\u0634"), QStringLiteral("\u0644\u0627")};
    return letters;
}

// The largest size, up to the nominal one, at which any letter fits a tile.
QFont tileFont(const QSize &tile)
{
    return FontFit::shrink(letterFont(26.25), {1, 0.25, 8.25}, [&tile](const QFont &f) {
        const QFontMetricsF fm(f);
        // A size fits when its line height leaves 6 pixels of the tile's height and every wide
        // letter leaves 10 pixels of its width; a tile 31 pixels wide takes letters up to 21
        // pixels.
        bool fits = fm.height() <= tile.height() - 6;
        for (const QString &letter : wideLetters()) {
            // Overhanging strokes can make the ink wider than the advance, so the larger of the
            // two is tested.
            const qreal ink = fm.tightBoundingRect(letter).width();
            fits = fits && qMax(ink, fm.horizontalAdvance(letter)) <= tile.width() - 10;
        }
        return fits;
    });
}

}

Spelling::Spelling(QWidget *mainWindow, const Services &services, const InterfaceLanguage *language)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_main(mainWindow)
    , m_services(services)
    , m_language(language)
    , m_round(m_list, *services.random)
{
    // No parent: a disabled main window would disable its child windows too.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("Spelling"));
    setWindowTitle(QStringLiteral("Vovavide vo Ruv"));
    // The size is fixed: the widgets below are placed at fixed twip positions and nothing resizes
    // them.
    setFixedSize(Twips::px(outerWidth - frameWidth), Twips::px(clientHeight));
    // Having no parent, the window deletes itself once the main window is destroyed.
    if (mainWindow)
        connect(mainWindow, &QObject::destroyed, this, &QObject::deleteLater);

    m_background = new QSvgRenderer(QStringLiteral(":/pictures/spelling.svg"), this);
    // The drive, folder and file lists hold the browsing state; the panel's widgets only show it,
    // filled by showDrives, showFolders and showFiles.
    m_drives = new DriveList(*services.files, this);
    m_folders = new FolderList(*services.files, this);
    m_files = new FileList(*services.files, this);

    Word1 = new FittedText(this);
    Word1->setObjectName(QStringLiteral("Word1"));
    // One line of clue in its band, 840 to 1470 twips from the top; two lines
    // spread over the free room above it and down to just above the answer.
    Word1->setGeometry(Twips::rect(2670, 600, 4680, 1110));
    // The box is 1110 twips high, so the 630-twip band leaves 240 twips above and below it.
    Word1->setSingleLineHeight(Twips::px(630));
    Word1->setNominalFont(clueFont());
    // A long meaning takes a second line before it gets hard to read.
    Word1->setWrapBelow(12);

    const QColor windowBack = palette().color(QPalette::Base);
    const QColor windowText = palette().color(QPalette::Text);

    // Label5 is the bordered box; Label3, the answer, and Label4, the hint, are created after it
    // and so stack above it, with the hint topmost.
    Label5 = new FittedText(this);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setGeometry(Twips::rect(1305, 1725, 7215, 1590));
    Label5->setFill(windowBack);
    Label5->setBorder(true);

    Label3 = new FittedText(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(Twips::rect(1485, 1800, 6885, 1365));
    Label3->setNominalFont(letterFont(48));
    // Leading placement keeps the answer on one baseline from the side it starts, so it does not
    // shift as letters are added.
    Label3->setPlacement(FittedText::Placement::Leading);
    Label3->setFill(windowBack);
    Label3->setTextColour(windowText);

    // Opaque, so the hint never mixes with the answer underneath.
    Label4 = new FittedText(this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setGeometry(Twips::rect(1425, 1905, 6630, 1290));
    Label4->setNominalFont(letterFont(36));
    Label4->setPlacement(FittedText::Placement::Leading);
    Label4->setFill(windowBack);
    Label4->setTextColour(hintColour);
    Label4->hide();
    connect(Label4, &FittedText::clicked, this, &Spelling::Label4_Click);

    // Every tile has this size, so the font fitted once here serves them all.
    const QRect firstTile = Twips::rect(315, 3405, 465, 705);
    const QFont tiles = tileFont(firstTile.size());
    for (int k = 1; k <= SpellingRound::tileCount; ++k) {
        auto *b = new QPushButton(this);
        b->setObjectName(QStringLiteral("scrmbled%1").arg(k));
        // Tiles sit edge to edge, with tile k at 315 + 465·(k−1) twips: tile 3 starts at 1245.
        b->setGeometry(Twips::rect(315 + 465 * (k - 1), 3405, 465, 705));
        b->setFont(tiles);
        // Without focus, a click on a tile leaves keyboard focus where it was.
        b->setFocusPolicy(Qt::NoFocus);
        b->hide();
        connect(b, &QPushButton::clicked, this, [this, k] { scrmbled_Click(k); });
        // scrmbled is filled from index 1 to tileCount, the numbers the round uses for its tiles.
        scrmbled[k] = b;
    }

    // All command buttons sit on one row at 4395 twips, 780 wide, each with an icon resource named
    // by its third argument.
    auto command = [this](const char *name, int left, const char *icon, const QString &tip) {
        auto *b = new QPushButton(this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(Twips::rect(left, 4395, 780, 735));
        b->setIcon(QIcon(QStringLiteral(":/spelling/") + QLatin1String(icon) + QStringLiteral(".svg")));
        b->setIconSize(QSize(32, 32));
        b->setToolTip(tip);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    Command1 = command("Command1", 2985, "folder", QStringLiteral("Word lists"));
    Command15 = command("Command15", 3765, "undo", QStringLiteral("Take back"));
    Command14 = command("Command14", 4545, "next", QStringLiteral("Next word"));
    Command10 = command("Command10", 5325, "hint", QStringLiteral("Hint"));
    Command12 = command("Command12", 6105, "power", QStringLiteral("Close"));
    connect(Command1, &QPushButton::clicked, this, &Spelling::Command1_Click);
    connect(Command15, &QPushButton::clicked, this, &Spelling::Command15_Click);
    connect(Command14, &QPushButton::clicked, this, &Spelling::Command14_Click);
    connect(Command10, &QPushButton::clicked, this, &Spelling::Command10_Click);
    connect(Command12, &QPushButton::clicked, this, &Spelling::Command12_Click);
    // The buttons show only icons: screen readers hear their names.
    Command1->setAccessibleName(Texts::WordLists.in(english()));
    Command15->setAccessibleName(Texts::TakeBack.in(english()));
    Command14->setAccessibleName(Texts::NextWord.in(english()));
    Command10->setAccessibleName(Texts::Hint.in(english()));
    Command12->setAccessibleName(Texts::Close.in(english()));
    // Listen takes the command row's place one button left of Command1, then gets the style's
    // volume icon; it shows only when a speech service exists and says it is available.
    Listen = command("Listen", 2205, "folder", QStringLiteral("Listen"));
    Listen->setIcon(style()->standardIcon(QStyle::SP_MediaVolume));
    Listen->setVisible(m_services.speech && m_services.speech->available());
    connect(Listen, &QPushButton::clicked, this, &Spelling::Listen_Click);
    Listen->setAccessibleName(Texts::Listen.in(english()));

    Label1 = new FittedText(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(Twips::rect(8415, 0, 540, 450));
    connect(Label1, &FittedText::clicked, this, &Spelling::Label1_Click);

    Picture1 = new QFrame(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(Twips::rect(835, 1155, 9480, 3990));
    Picture1->setFrameShape(QFrame::Panel);
    Picture1->setFrameShadow(QFrame::Raised);
    Picture1->setAutoFillBackground(true);
    QPalette panel = Picture1->palette();
    panel.setColor(QPalette::Window, panelColour);
    Picture1->setPalette(panel);

    // Children of Picture1 are placed in the panel's coordinates and hidden with it.
    Command6 = new QPushButton(QStringLiteral("X"), Picture1);
    Command6->setObjectName(QStringLiteral("Command6"));
    Command6->setGeometry(Twips::rect(30, 30, 705, 375));
    Command6->setFont(Fonts::sans(9, true));
    connect(Command6, &QPushButton::clicked, this, &Spelling::Command6_Click);

    Drive1 = new QComboBox(Picture1);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Drive1->setGeometry(Twips::rect(780, 45, 2730, 360));
    Drive1->setFont(Fonts::sans(9));
    connect(Drive1, &QComboBox::activated, this, [this](int index) {
        // m_syncing is true only while the show functions refill the views, so changes they cause
        // are not fed back into the lists.
        if (!m_syncing && !m_drives->setDrive(Drive1->itemText(index)))
            showDrives(); // not ready: the list stays where it was
    });
    connect(m_drives, &DriveList::changed, this, &Spelling::Drive1_Change);

    Dir1 = FolderListView::make(Picture1, Twips::rect(15, 450, 3480, 3465), [this](const QString &path) {
        if (!m_syncing)
            m_folders->setPath(path);
    });
    connect(m_folders, &FolderList::changed, this, &Spelling::Dir1_Change);

    File1 = new QListWidget(Picture1);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setGeometry(Twips::rect(3570, 30, 4110, 3330));
    File1->setFont(Fonts::sans(9));
    File1->setAccessibleName(Texts::WordLists.in(english()));
    Dir1->setAccessibleName(Texts::Folders.in(english()));
    Drive1->setAccessibleName(Texts::Drives.in(english()));
    connect(File1, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!m_syncing)
            m_files->setSelectedIndex(row);
    });
    connect(File1, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        // Unlike a row change, a double click sets the selection even during a refill, then loads
        // that list at once.
        m_files->setSelectedIndex(File1->row(item));
        File1_DblClick();
    });
    connect(m_files, &FileList::changed, this, &Spelling::showFiles);

    // Any change to the word list or the round redraws the whole window from their state.
    connect(&m_list, &SpellingList::changed, this, &Spelling::refresh);
    connect(&m_round, &SpellingRound::changed, this, &Spelling::refresh);

    // Runs last, once every widget it fills exists.
    Form_Load();
}

Spelling::~Spelling() = default;

void Spelling::Form_Load()
{
    if (m_main) {
        const QRect main = m_main->frameGeometry();
        // Opens at the main window's left edge, 450 twips below its top.
        move(main.left(), main.top() + Twips::px(450));
    }
    m_services.keepOnTop->keepOnTop(this);

    // Drive and folder lists start where the process stands; the file list
    // shows the program's own folder. They are not paired yet, so their
    // change handlers stay quiet.
    const QSignalBlocker quietDrives(m_drives);
    // The blockers last to the end of Form_Load, so the show calls below fill the views without
    // any change handler running.
    const QSignalBlocker quietFolders(m_folders);
    const QSignalBlocker quietFiles(m_files);
    const QString here = QDir::currentPath();
    QString drive;
    for (const QString &d : m_drives->drives()) {
        // The longest drive that starts the path wins, ignoring case: with drives "/" and "/home",
        // a path under /home picks "/home".
        if (here.startsWith(d, Qt::CaseInsensitive) && d.size() > drive.size())
            drive = d;
    }
    m_drives->setDrive(drive);
    m_folders->setPath(here);
    m_files->setPattern(QStringLiteral("*.zelm"));
    // A fresh install holds no list of its own in the program's folder:
    // the sample list that comes with it is offered instead.
    const QString program = m_services.programFolder->path();
    const QString samples = QDir(program).filePath(QStringLiteral("data/samples"));
    const bool none = m_services.files->files(program, QStringLiteral("*.zelm")).isEmpty();
    // Samples are chosen only when the program folder holds no list and the samples folder holds
    // one; otherwise the program folder is used, even when empty.
    m_files->setPath(none && !m_services.files->files(samples, QStringLiteral("*.zelm")).isEmpty() ? samples : program);

    showDrives();
    showFolders();
    showFiles();
    refresh();
}

void Spelling::open()
{
    show();
    raise();
    activateWindow();
    // The main window stays disabled while this one is open; closeEvent enables it again.
    if (m_main)
        m_main->setEnabled(false);
}

void Spelling::Command1_Click()
{
    // Lists saved or copied since the panel was last shown appear too.
    m_files->setPattern(QStringLiteral("*.zelm"));
    m_files->refresh();
    m_folders->refresh();
    showFolders();
    m_list.ShowListPanel();
}

void Spelling::Command6_Click()
{
    m_list.CloseListPanel();
}

void Spelling::Command10_Click()
{
    m_round.ShowHint();
}

void Spelling::Command12_Click()
{
    close();
}

void Spelling::Command14_Click()
{
    m_round.DealWord();
}

void Spelling::Command15_Click()
{
    m_round.UndoTile();
}

void Spelling::scrmbled_Click(int index)
{
    m_round.PlaceTile(index);
}

void Spelling::Label1_Click()
{
    Q_EMIT endProgramRequested();
}

void Spelling::Label4_Click()
{
    m_round.HideHint();
}

void Spelling::Drive1_Change()
{
    showDrives();
    // A new drive moves the folder list to that drive's path.
    m_folders->setPath(m_drives->drive());
}

void Spelling::Dir1_Change()
{
    showFolders();
    // The file list follows the folder just chosen.
    m_files->setPath(m_folders->path());
}

void Spelling::File1_DblClick()
{
    const QString name = m_files->selectedName();
    // With no file selected, nothing is read or reported.
    if (name.isEmpty())
        return;
    m_list.ReadSpellingFile(m_files->path(), name);
    // The list is handed to the round first; the report then describes the read just done.
    m_list.UseLoadedList(m_round);
    reportRead();
}

bool Spelling::english() const
{
    return m_language && m_language->isEnglish();
}

void Spelling::reportRead()
{
    QStringList lines;
    switch (m_list.problem()) {
    case SpellingList::Problem::None:
        break;
    case SpellingList::Problem::Unreadable:
        lines << Texts::WordListUnopenable.in(english());
        break;
    case SpellingList::Problem::NotText:
        lines << Texts::NotWordList.in(english());
        break;
    case SpellingList::Problem::NoPairs:
        lines << Texts::NoWordsToSpell.in(english());
        break;
    case SpellingList::Problem::AllTooLong:
        lines << Texts::EveryWordTooLong.in(english()).arg(SpellingList::maxWordLength);
        break;
    }
    // Skipped long words are reported only when the read otherwise worked; 3 skipped words give
    // one line naming the length limit and 3.
    if (m_list.problem() == SpellingList::Problem::None && m_list.longWordsSkipped() > 0)
        lines << Texts::WordsLeftOut.in(english())
                     .arg(SpellingList::maxWordLength)
                     .arg(m_list.longWordsSkipped());
    // Cut meanings are reported whatever the problem was.
    if (m_list.cluesCut() > 0)
        lines << Texts::MeaningsCutShort.in(english())
                     .arg(SpellingList::maxClueLength)
                     .arg(m_list.cluesCut());
    // All findings go in one box, one per line, and nothing is shown when there are none.
    if (!lines.isEmpty())
        m_services.messages->show(lines.join(QLatin1Char('\n')), QString(), MessageBoxes::OkOnly);
}

void Spelling::showDrives()
{
    // Raised only for the refill, so the combo's own signals during it are ignored.
    m_syncing = true;
    FolderListView::showDrives(Drive1, m_drives->drives(), m_drives->drive());
    m_syncing = false;
}

void Spelling::showFolders()
{
    m_syncing = true;
    // The folders from the drive down to the current one, then its subfolders.
    FolderListView::show(Dir1, FolderListView::trailTo(m_folders->path()), m_folders->path(),
                         m_folders->subfolders());
    m_syncing = false;
}

void Spelling::showFiles()
{
    m_syncing = true;
    File1->clear();
    File1->addItems(m_files->names());
    // The row comes from the file list, so a refill keeps its selection.
    File1->setCurrentRow(m_files->selectedIndex());
    m_syncing = false;
}

void Spelling::refresh()
{
    // Every widget is set from the round and list alone, so calling refresh again gives the same
    // window.
    Word1->setText(m_round.clue());
    Label3->setText(m_round.answer());
    Label4->setText(m_round.hint());
    Label4->setVisible(m_round.isHintShown());
    for (int k = 1; k <= SpellingRound::tileCount; ++k) {
        const SpellingRound::Tile t = m_round.tile(k);
        // A space is a letter too; show where it is.
        const bool space = t.letter == QLatin1String(" ");
        // A space tile shows a visible sign instead and is named "space" for screen readers.
        scrmbled[k]->setText(space ? QStringLiteral("\u2423") : t.letter);
        scrmbled[k]->setAccessibleName(space ? QStringLiteral("space") : t.letter);
        scrmbled[k]->setVisible(t.shown);
        scrmbled[k]->setEnabled(t.enabled);
    }
    Command10->setEnabled(m_round.isHintEnabled());
    // Enabled only for a target that Speech::isEnglishWord accepts; Listen_Click checks the
    // trimmed word again before speaking.
    Listen->setEnabled(Speech::isEnglishWord(m_round.target()));
    Command15->setEnabled(m_round.isUndoEnabled());
    // The list panel is shown exactly while the word list says it is.
    Picture1->setVisible(m_list.isPanelShown());
}

void Spelling::Listen_Click()
{
    // Trimmed before the check, so spaces around the target do not stop it being spoken.
    const QString word = m_round.target().trimmed();
    if (m_services.speech && Speech::isEnglishWord(word))
        m_services.speech->speak(word);
}

void Spelling::closeEvent(QCloseEvent *event)
{
    // Enables the main window that open disabled, then tells listeners; with WA_DeleteOnClose the
    // window is deleted once it closes.
    if (m_main)
        m_main->setEnabled(true);
    Q_EMIT closed();
    event->accept();
}

void Spelling::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The grey shows wherever the picture is transparent, or everywhere when it failed to load.
    p.fillRect(rect(), windowColour);
    if (m_background->isValid())
        m_background->render(&p, QRectF(rect()));
}
