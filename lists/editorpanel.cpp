// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editorpanel.h"

#include "pairlistdocument.h"
#include "listtransfer.h"
#include "pairlisteditor.h"
#include "pasteparser.h"
#include "worksheet.h"

#include "platform/desktopfolder.h"
#include "platform/messageboxes.h"

#include "platform/fonts.h"
#include "platform/interfacelanguage.h"
#include "platform/speech.h"
#include "platform/texts.h"
#include "platform/twips.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QEvent>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>

#include <iterator>
#include <utility>

namespace {

// Makes a checkable tool button owned by `parent` at an absolute rectangle. Its icon is inset 4
// pixels on each side (size minus 8×8). It takes focus only by Tab, so clicking a switch leaves
// the keyboard focus in the entry box the user was typing in.
QToolButton *toggle(QWidget *parent, const QString &name, const QRect &rect)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(name);
    b->setCheckable(true);
    b->setGeometry(rect);
    b->setFocusPolicy(Qt::TabFocus);
    b->setIconSize(rect.size() - QSize(8, 8));
    b->setAutoRaise(false);
    return b;
}

// QLineEdit::setText moves the cursor to the end and clears the undo history. Skipping equal text
// means an echo from the editor, of a value the user has just typed, leaves the caret where it
// was. setText never emits textEdited, so it cannot loop back into the editor.
void setText(QLineEdit *edit, const QString &text)
{
    if (edit->text() != text)
        edit->setText(text);
}

// A list row shows a few dozen characters; laying out a whole megabyte line
// read from a stray file would freeze the window. The document keeps it all.
QString shownEntry(const QString &line)
{
    // For example, a 600-character line is cut to its first 500 characters plus one marker
    // character. If character 499 is the first half of a surrogate pair, the cut moves to 499, so
    // no half pair is shown.
    constexpr qsizetype maxShown = 500;
    if (line.size() <= maxShown)
        return line;
    qsizetype cut = maxShown;
    if (line.at(cut - 1).isHighSurrogate())
        --cut;
    return line.left(cut) + QChar(0x2026);
}

}

// Builds every child at fixed twip positions. It then wires the user's signals to the editor and
// document, and the model's signals back to the widgets. Last, it fills the widgets from the
// editor's current state. relabel and the tab order need every widget built first, so they come
// after construction.
EditorPanel::EditorPanel(QWidget *form, PairListEditor &editor, const Services &services, InterfaceLanguage &language)
    : QWidget(form)
    , m_editor(editor)
    , m_language(language)
    , m_services(services)
{
    setObjectName(QStringLiteral("Picture2"));
    setGeometry(Twips::rect(330, 1055, 9915, 8280));
    // The filled background lets the panel cover whatever lies under it on the form.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(236, 242, 248));
    setPalette(pal);
    setLayoutDirection(Qt::LeftToRight); // positions are absolute

    Command6 = new QPushButton(QStringLiteral("X"), this);
    Command6->setObjectName(QStringLiteral("Command6"));
    Command6->setGeometry(Twips::rect(105, 345, 450, 480));
    Command6->setFont(Fonts::sans(10, true));

    Frame4 = new QGroupBox(QStringLiteral("  بيانات الملف  "), this);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    Frame4->setGeometry(Twips::rect(720, 255, 8685, 1935));
    Frame4->setFont(Fonts::sans(9, true));
    Frame4->setLayoutDirection(Qt::RightToLeft); // the title sits at the right

    // Children of the frame are placed from its left edge, whatever its direction.
    auto inFrame = [](QWidget *w, int l, int t, int wd, int h) {
        w->setLayoutDirection(Qt::LeftToRight);
        w->setGeometry(Twips::rect(l, t, wd, h));
    };

    // The four file switches sit side by side at 90, 645, 1200 and 1770 twips from the frame's
    // left edge. NewFile is a plain button because emptying the list is a one-off action, not a
    // mode.
    Check1 = toggle(Frame4, QStringLiteral("Check1"), Twips::rect(90, 165, 570, 465));
    Check1->setIcon(QIcon(QStringLiteral(":/pictures/icon_open.svg")));
    NewFile = new QPushButton(Frame4);
    NewFile->setObjectName(QStringLiteral("NewFile"));
    inFrame(NewFile, 645, 165, 570, 465);
    NewFile->setIcon(QIcon(QStringLiteral(":/pictures/icon_edit.svg")));
    NewFile->setIconSize(NewFile->size() - QSize(8, 8));
    Check6 = toggle(Frame4, QStringLiteral("Check6"), Twips::rect(1200, 165, 570, 465));
    Check6->setIcon(QIcon(QStringLiteral(":/pictures/icon_save.svg")));
    Check7 = toggle(Frame4, QStringLiteral("Check7"), Twips::rect(1770, 165, 1005, 465));
    Check7->setIcon(QIcon(QStringLiteral(":/editor/append.svg")));

    // The captions and places are indexed alike, and the places run right to left: 90 at x 2775,
    // then 60, 30, and the no-countdown choice (index 3, per relabel) at x 660.
    const QString durationCaptions[4] = {QStringLiteral("90 "), QStringLiteral("60"), QStringLiteral("30"),
                                         QStringLiteral("بدون")};
    const QRect durationPlaces[4] = {Twips::rect(2775, 1365, 555, 285), Twips::rect(2130, 1365, 540, 285),
                                     Twips::rect(1485, 1365, 540, 285), Twips::rect(660, 1365, 690, 285)};
    // The button ids equal the array index. The id that idToggled reports is therefore the value
    // passed to setDuration, and showDuration checks Option1[duration()].
    m_durations = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        Option1[i] = new QRadioButton(durationCaptions[i], Frame4);
        Option1[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        Option1[i]->setLayoutDirection(Qt::LeftToRight);
        Option1[i]->setGeometry(durationPlaces[i]);
        Option1[i]->setFont(Fonts::sans(8.25, true));
        m_durations->addButton(Option1[i], i);
    }

    // The first three labels sit right of the entry boxes, which end at x 7125 (3495 + 3630). The
    // fourth labels the duration row and is centred above it.
    const QString labels[4] = {QStringLiteral("الاسم"), QStringLiteral("المادة"), QStringLiteral("العام"),
                               QStringLiteral("مدة التدريب")};
    const QRect labelPlaces[4] = {Twips::rect(7230, 555, 1000, 285), Twips::rect(7260, 1005, 1000, 285),
                                  Twips::rect(7290, 1425, 1000, 285), Twips::rect(2280, 1005, 960, 285)};
    for (int i = 0; i < 4; ++i) {
        Label2[i] = new QLabel(labels[i], Frame4);
        Label2[i]->setObjectName(QStringLiteral("Label2_%1").arg(i));
        Label2[i]->setGeometry(labelPlaces[i]);
        Label2[i]->setFont(Fonts::sans(9, true));
        Label2[i]->setLayoutDirection(Qt::RightToLeft);
        Label2[i]->setAlignment(i == 3 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    }
    // The rows are 435 twips apart, with tops at 465, 900 and 1335. AlignAbsolute keeps the text
    // at the physical right edge although the box is left-to-right.
    for (int i = 0; i < 3; ++i) {
        FileInfo[i] = new QLineEdit(Frame4);
        FileInfo[i]->setObjectName(QStringLiteral("FileInfo_%1").arg(i));
        inFrame(FileInfo[i], 3495, 465 + 435 * i, 3630, 375);
        FileInfo[i]->setFont(Fonts::sans(9.75, true));
        FileInfo[i]->setAlignment(Qt::AlignAbsolute | Qt::AlignRight | Qt::AlignVCenter);
    }

    Command8 = new QPushButton(this);
    Command8->setObjectName(QStringLiteral("Command8"));
    Command8->setGeometry(Twips::rect(270, 2340, 1035, 1095));
    Command8->setIcon(QIcon(QStringLiteral(":/editor/edit_arrow.svg")));
    // Unlike toggle's 8-pixel inset, the two large arrow buttons inset their icons by 14 pixels (7
    // per side).
    Command8->setIconSize(Command8->size() - QSize(14, 14));
    Check9 = toggle(this, QStringLiteral("Check9"), Twips::rect(1335, 2340, 570, 525));
    Check9->setText(QStringLiteral("En"));
    Check4 = toggle(this, QStringLiteral("Check4"), Twips::rect(1335, 2910, 570, 525));
    Check4->setText(QStringLiteral("Ar"));
    for (QToolButton *b : {Check9, Check4})
        b->setFont(Fonts::sans(11, true));

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(Twips::rect(1935, 2340, 6600, 525));
    Text1->setFont(Fonts::sans(14.25));
    // Asked about speech only when the panel first shows.
    Listen = Text1->addAction(style()->standardIcon(QStyle::SP_MediaVolume), QLineEdit::TrailingPosition);
    Listen->setObjectName(QStringLiteral("Listen"));
    Listen->setToolTip(QStringLiteral("استمع"));
    Listen->setVisible(false);
    // The action stays hidden until showEvent has asked the speech service whether it can speak.
    connect(Listen, &QAction::triggered, &m_editor, &PairListEditor::listenToLeftBox);
    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setGeometry(Twips::rect(1935, 2895, 6600, 525));
    Text2->setFont(Fonts::sans(14.25));
    Text2->setAlignment(Qt::AlignAbsolute | Qt::AlignRight | Qt::AlignVCenter);

    Go = new QPushButton(this);
    Go->setObjectName(QStringLiteral("Go"));
    Go->setGeometry(Twips::rect(8595, 2325, 1035, 1095));
    Go->setIcon(QIcon(QStringLiteral(":/editor/enter_key.svg")));
    Go->setIconSize(Go->size() - QSize(14, 14));

    SaveList = new QListWidget(this);
    SaveList->setObjectName(QStringLiteral("SaveList"));
    SaveList->setGeometry(Twips::rect(690, 3570, 8520, 4320));
    SaveList->setFont(Fonts::sans(14.25));
    // With uniform sizes the view measures one row instead of each row, which keeps long lists
    // responsive.
    SaveList->setUniformItemSizes(true);

    // The two gradient strips flank the pair list on the left and right. They are decoration and
    // are not connected to anything.
    const QRect strips[2] = {Twips::rect(270, 3570, 345, 4125), Twips::rect(9300, 3570, 345, 4125)};
    for (int i = 0; i < 2; ++i) {
        auto *strip = new QWidget(this);
        strip->setObjectName(i == 0 ? QStringLiteral("Image10") : QStringLiteral("Image11"));
        strip->setGeometry(strips[i]);
        strip->setStyleSheet(QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                                            "stop:0 #3b82c4, stop:0.5 #8cc0ea, stop:1 #3b82c4); border-radius: 4px;"));
    }

    // --- the user's actions, forwarded
    connect(Command6, &QPushButton::clicked, &m_editor, &PairListEditor::closePanel);
    // Each button and switch only forwards to the editor. The editor decides what happens and
    // reports back through the signals wired below.
    connect(Go, &QPushButton::clicked, &m_editor, &PairListEditor::addPair);
    connect(Command8, &QPushButton::clicked, &m_editor, &PairListEditor::editSelected);
    connect(NewFile, &QPushButton::clicked, &m_editor, &PairListEditor::emptyList);
    connect(Check1, &QToolButton::toggled, &m_editor, &PairListEditor::setOpenMode);
    connect(Check6, &QToolButton::toggled, &m_editor, &PairListEditor::setSaveMode);
    connect(Check7, &QToolButton::toggled, &m_editor, &PairListEditor::setAppendMode);
    connect(Check9, &QToolButton::toggled, &m_editor, &PairListEditor::setEnglishLayout);
    connect(Check4, &QToolButton::toggled, &m_editor, &PairListEditor::setArabicLayout);
    // textEdited fires only for the user's typing, not for setText. The text the editor echoes
    // back through leftTextChanged or rightTextChanged therefore does not return as a new edit.
    connect(Text1, &QLineEdit::textEdited, &m_editor, &PairListEditor::setLeftText);
    connect(Text2, &QLineEdit::textEdited, &m_editor, &PairListEditor::setRightText);
    connect(Text1, &QLineEdit::returnPressed, &m_editor, &PairListEditor::enterInLeftBox);
    connect(Text2, &QLineEdit::returnPressed, &m_editor, &PairListEditor::enterInRightBox);
    // The filter turns pasted pairs into list entries and tells the editor which box gained focus.
    // The pair list is added to it only in setTransfer.
    Text1->installEventFilter(this);
    Text2->installEventFilter(this);

    // Tab goes as the panel is read: the file buttons, the header, the
    // countdown, then the boxes where pairs are typed and their helpers.
    QWidget *order[] = {Command6,   Check1,     NewFile,    Check6,     Check7, FileInfo[0], FileInfo[1],
                        FileInfo[2], Option1[0], Option1[1], Option1[2], Option1[3], Text1,     Text2,
                        Go,         Check9,     Check4,     Command8,   SaveList};
    // 19 widgets give 18 setTabOrder calls, each linking one widget to the next.
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);
    // Needs Listen and every widget in its table, so it runs only after all are built.
    relabel();

    // Using the document as the connection context ends these connections when the document is
    // destroyed.
    PairListDocument &document = m_editor.document();
    // The loop copies `i` into each lambda, so each box writes its own header field, 0 to 2.
    for (int i = 0; i < 3; ++i)
        connect(FileInfo[i], &QLineEdit::textEdited, &document,
                [&document, i](const QString &text) { document.setHeaderField(i, text); });
    // idToggled fires once for the button turned off and once for the one turned on. Only the
    // checked id is forwarded, so one click gives one setDuration.
    connect(m_durations, &QButtonGroup::idToggled, &document, [&document](int id, bool on) {
        if (on)
            document.setDuration(id);
    });
    // The editor's echo of this comes back through selectedIndexChanged under a signal blocker, so
    // it cannot bounce back here.
    connect(SaveList, &QListWidget::currentRowChanged, &m_editor, &PairListEditor::setSelectedIndex);
    // The row is selected first because editSelected acts on the editor's selected index.
    connect(SaveList, &QListWidget::itemDoubleClicked, &m_editor, [this](QListWidgetItem *item) {
        m_editor.setSelectedIndex(SaveList->row(item));
        m_editor.editSelected();
    });

    // --- the models, shown
    connect(&m_editor, &PairListEditor::panelVisibleChanged, this, [this](bool visible) {
        setVisible(visible);
        showPairs();
    });
    connect(&m_editor, &PairListEditor::leftTextChanged, Text1, [this](const QString &t) { setText(Text1, t); });
    connect(&m_editor, &PairListEditor::rightTextChanged, Text2, [this](const QString &t) { setText(Text2, t); });
    connect(&m_editor, &PairListEditor::focusRequested, this, [this](PairListEditor::Box box) {
        (box == PairListEditor::Box::Left ? Text1 : Text2)->setFocus(Qt::OtherFocusReason);
    });
    connect(&m_editor, &PairListEditor::switchesChanged, this, &EditorPanel::showSwitches);
    // Blocking keeps setCurrentRow from emitting currentRowChanged back into the editor. For index
    // -1, clearSelection also removes the highlight of the last selected row.
    connect(&m_editor, &PairListEditor::selectedIndexChanged, SaveList, [this](int index) {
        const QSignalBlocker block(SaveList);
        SaveList->setCurrentRow(index);
        if (index < 0)
            SaveList->clearSelection();
    });
    connect(&document, &PairListDocument::headerFieldChanged, this, &EditorPanel::showHeaderField);
    connect(&document, &PairListDocument::durationChanged, this, &EditorPanel::showDuration);
    connect(&document, &PairListDocument::pairsReset, this, &EditorPanel::showPairs);
    // A hidden panel keeps the list empty (see showPairs), so appends are dropped then. The next
    // showPairs rebuilds the list from the document. Appending to a list of 3 pairs inserts at row
    // 3 and scrolls to it.
    connect(&document, &PairListDocument::pairAppended, SaveList, [this, &document](int index) {
        if (!m_editor.isPanelVisible())
            return;
        SaveList->insertItem(index, shownEntry(document.pairs().at(index)));
        SaveList->scrollToBottom();
    });
    // takeItem hands the item back to the caller, hence the delete. The blocker stops the shift of
    // the current row from reaching the editor's selection.
    connect(&document, &PairListDocument::pairRemoved, SaveList, [this](int index) {
        if (!m_editor.isPanelVisible())
            return;
        const QSignalBlocker block(SaveList);
        delete SaveList->takeItem(index);
    });

    // Built late, the panel starts from what the editor holds now.
    setText(Text1, m_editor.leftText());
    setText(Text2, m_editor.rightText());
    for (int i = 0; i < 3; ++i)
        showHeaderField(i);
    showDuration();
    showPairs();
    showSwitches();
    // The widget is shown only after it is filled, so its first paint already shows the editor's
    // state.
    setVisible(m_editor.isPanelVisible());
}

// Sets every control's accessible name in the current interface language. The names follow the
// language each time this runs.
void EditorPanel::relabel()
{
    const bool en = m_language.isEnglish();
    const std::pair<QWidget *, Texts::Text> names[] = {
        {Command6, Texts::CloseEditor},
        {Check1, Texts::OpenAFile},
        {NewFile, Texts::NewList},
        {Check6, Texts::SaveTheFile},
        {Check7, Texts::AddFromFile},
        {FileInfo[0], Texts::ListName},
        {FileInfo[1], Texts::ListSubject},
        {FileInfo[2], Texts::ListYear},
        {Option1[0], Texts::Seconds90},
        {Option1[1], Texts::Seconds60},
        {Option1[2], Texts::Seconds30},
        {Option1[3], Texts::NoCountdown},
        {Text1, Texts::Word},
        {Text2, Texts::Meaning},
        {Go, Texts::AddThePair},
        {Check9, Texts::EnglishKeyboard},
        {Check4, Texts::ArabicKeyboard},
        {Command8, Texts::EditSelectedPair},
        {SaveList, Texts::PairsOfTheList},
    };
    for (const auto &[widget, text] : names)
        widget->setAccessibleName(text.in(en));
    // The listen action's button inside the word box.
    Listen->setText(Texts::ListenToWord.in(en));
    Listen->setToolTip(Listen->text());
    // Every button child of the word box gets the listen caption as its accessible name.
    for (QAbstractButton *b : Text1->findChildren<QAbstractButton *>())
        b->setAccessibleName(Listen->text());
}

// Paste is taken over only once setTransfer has run and PasteParser recognises pairs in the
// clipboard. Returning true then consumes the key, so the box never gets the text. Any other paste
// goes into the box as usual. Focus events only notify the editor and then pass on to the base
// class.
bool EditorPanel::eventFilter(QObject *watched, QEvent *event)
{
    // Pairs pasted from a spreadsheet or a document go into the list, not
    // into one entry box.
    if (m_transfer && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste)
        && (watched == Text1 || watched == Text2 || watched == SaveList)) {
        const QString text = QGuiApplication::clipboard()->text();
        if (PasteParser::holdsPairs(text)) {
            m_transfer->paste(text);
            return true;
        }
    }
    if (event->type() == QEvent::FocusIn) {
        if (watched == Text1)
            m_editor.leftBoxFocused();
        else if (watched == Text2)
            m_editor.rightBoxFocused();
    }
    return QWidget::eventFilter(watched, event);
}

void EditorPanel::showHeaderField(int index)
{
    // Indices outside 0 to 2 are ignored.
    if (index >= 0 && index < 3)
        setText(FileInfo[index], m_editor.document().headerField(index));
}

// A duration outside 0 to 3 leaves every button unchecked. The blocker stops these changes from
// writing back to the document through idToggled.
void EditorPanel::showDuration()
{
    const int index = m_editor.document().duration();
    const QSignalBlocker block(m_durations);
    // An exclusive group cannot clear its last checked button.
    m_durations->setExclusive(false);
    for (int i = 0; i < 4; ++i)
        Option1[i]->setChecked(i == index);
    m_durations->setExclusive(true);
}

void EditorPanel::showPairs()
{
    // Without the blocker, clearing the list would emit currentRowChanged(-1) and wipe the
    // editor's selection.
    const QSignalBlocker block(SaveList);
    SaveList->clear();
    // The list is the answer key: while the panel is hidden it holds nothing
    // a screen reader could read out during a game.
    if (!m_editor.isPanelVisible())
        return;
    QStringList shown;
    shown.reserve(m_editor.document().pairCount());
    for (const QString &line : m_editor.document().pairs())
        shown << shownEntry(line);
    SaveList->addItems(shown);
    // Still under the blocker: the editor's own index is restored without being sent back to it.
    SaveList->setCurrentRow(m_editor.selectedIndex());
}

// Mirrors the editor's five mode flags onto the switches. The blockers stop each setChecked from
// firing toggled back into the editor's setters.
void EditorPanel::showSwitches()
{
    const std::pair<QToolButton *, bool> states[] = {
        {Check1, m_editor.openMode()},       {Check6, m_editor.saveMode()},
        {Check7, m_editor.appendMode()},     {Check9, m_editor.englishLayout()},
        {Check4, m_editor.arabicLayout()},
    };
    for (const auto &[button, on] : states) {
        const QSignalBlocker block(button);
        button->setChecked(on);
    }
}

// Called after construction. Until it runs, paste parsing is off and the print menu button does
// not exist.
void EditorPanel::setTransfer(ListTransfer &transfer)
{
    m_transfer = &transfer;
    SaveList->installEventFilter(this);

    // Beside the switches of the file frame.
    PrintMenu = new QToolButton(Frame4);
    PrintMenu->setObjectName(QStringLiteral("PrintMenu"));
    PrintMenu->setLayoutDirection(Qt::LeftToRight);
    PrintMenu->setGeometry(Twips::rect(2835, 165, 570, 465));
    PrintMenu->setIcon(QIcon(QStringLiteral(":/editor/print.svg")));
    PrintMenu->setIconSize(PrintMenu->size() - QSize(8, 8));
    // A child created after its parent is already visible stays hidden until it is shown
    // explicitly.
    PrintMenu->show();
    // The texts and their direction follow the interface language each time
    // the menu opens.
    connect(PrintMenu, &QToolButton::clicked, this, [this] {
        // A new menu is built on each click and deletes itself when closed. popup does not block,
        // so the lambda returns at once. The menu opens just below the button's bottom-left
        // corner.
        QMenu *menu = new QMenu(this);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->setFont(Fonts::sans(10));
        const bool en = m_transfer->isEnglish();
        menu->setLayoutDirection(en ? Qt::LeftToRight : Qt::RightToLeft);
        // The kinds travel as ints and are cast back to Worksheet::Kind in printWorksheet and
        // writeWorksheet.
        const int sheet = int(Worksheet::Kind::MatchingSheet), cards = int(Worksheet::Kind::FlashCards);
        menu->addAction(Texts::PrintMatchingSheet.in(en), this,
                        [this, sheet] { printWorksheet(sheet); });
        menu->addAction(Texts::PrintFlashCards.in(en), this, [this, cards] { printWorksheet(cards); });
        menu->addSeparator();
        menu->addAction(Texts::MatchingSheetPdf.in(en), this,
                        [this, sheet] { writeWorksheet(sheet); });
        menu->addAction(Texts::FlashCardsPdf.in(en), this, [this, cards] { writeWorksheet(cards); });
        menu->addSeparator();
        menu->addAction(Texts::SaveSpreadsheet.in(en), m_transfer,
                        &ListTransfer::exportRequest);
        menu->popup(PrintMenu->mapToGlobal(QPoint(0, PrintMenu->height())));
    });
}

// Stops if the transfer declines the request. The seed is read once before the preview opens, so
// each repaint the preview asks for (after a page setup change, say) draws the same sheet. The
// lambda's reference captures stay valid because exec() returns before this function ends.
void EditorPanel::printWorksheet(int kind)
{
    if (!m_transfer->worksheetRequest())
        return;
    const bool english = m_transfer->isEnglish();
    const quint64 seed = m_transfer->worksheetSeed();
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(m_editor.document().subject());
    QPrintPreviewDialog preview(&printer, window());
    preview.setWindowTitle(Texts::Print.in(english));
    // The preview opens at 90% of the main window's size.
    preview.resize(window()->size() * 9 / 10);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [&](QPrinter *device) {
        QPainter painter(device);
        Worksheet::paint(painter, *device, m_editor.document().data(), Worksheet::Kind(kind), english, seed);
    });
    preview.exec();
}

// Stops if the transfer declines the request. The default folder is the Desktop, or the home
// folder when the Desktop path is empty or missing. The default name is the list's subject, the
// cards suffix for flash cards only, then ".pdf". An empty path means the user cancelled.
void EditorPanel::writeWorksheet(int kind)
{
    if (!m_transfer->worksheetRequest())
        return;
    const bool english = m_transfer->isEnglish();
    QString folder = m_services.desktop->desktopPath();
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    const QString suffix = kind == int(Worksheet::Kind::FlashCards) ? Texts::CardsSuffix.in(english) : QString();
    const QString path = QFileDialog::getSaveFileName(
        window(), Texts::SaveAsPdf.in(english),
        QDir(folder).filePath(m_editor.document().subject() + suffix + QStringLiteral(".pdf")),
        QStringLiteral("PDF (*.pdf)"), nullptr, QFileDialog::DontUseNativeDialog);
    if (path.isEmpty())
        return;
    // The seed is read again here, after the dialog closes, rather than before it.
    const bool written = Worksheet::writePdf(m_editor.document().data(), Worksheet::Kind(kind), english,
                                             m_transfer->worksheetSeed(), path);
    if (written)
        m_services.messages->show(Texts::FileSaved.in(english), QStringLiteral("Files"), MessageBoxes::OkOnly);
    else
        m_services.messages->show(QString::fromUtf16(Texts::Arabic::OpenFailed),
                                  QString::fromUtf16(Texts::Arabic::AlertTitle), MessageBoxes::CancelTryAgainContinue);
}

void EditorPanel::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Speech availability is asked only once, on the first show. The service may be absent, and
    // then the listen action stays hidden.
    if (!m_speechAsked) {
        m_speechAsked = true;
        Listen->setVisible(m_services.speech && m_services.speech->available());
    }
}
