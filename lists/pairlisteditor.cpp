// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pairlisteditor.h"

#include "editorhost.h"
#include "pairlistdocument.h"
#include "listtransfer.h"
#include "pairlistfile.h"
#include "pairtable.h"

#include "platform/speech.h"
#include "platform/filesystem.h"
#include "platform/interfacelanguage.h"
#include "platform/keyboardlayouts.h"
#include "platform/messageboxes.h"
#include "platform/texts.h"

namespace {
const QString filesTitle = QString::fromUtf16(Texts::FilesTitle);
const QString extension = QStringLiteral(".zelm");
}

PairListEditor::PairListEditor(PairListDocument &document, EditorHost &host, const Services &services,
                               InterfaceLanguage &language, QObject *parent)
    : QObject(parent)
    , m_document(document)
    , m_host(host)
    , m_services(services)
    , m_language(language)
{
    // Keep the selection on an entry that exists.
    connect(&m_document, &PairListDocument::pairsReset, this, [this] { setSelectedIndex(-1); });
    // Removing the selected entry drops the selection; removing one above it shifts the index
    // down, so with entry 4 selected, removing entry 2 leaves entry 3 selected, which is the same
    // pair.
    connect(&m_document, &PairListDocument::pairRemoved, this, [this](int index) {
        if (m_selected == index)
            setSelectedIndex(-1);
        else if (m_selected > index)
            setSelectedIndex(m_selected - 1);
    });
    // Every content signal marks the list modified except loadedPairCountChanged, so a change of
    // the loaded count alone leaves nothing unsaved.
    const auto changed = [this] { m_modified = true; };
    connect(&m_document, &PairListDocument::headerFieldChanged, this, changed);
    connect(&m_document, &PairListDocument::durationChanged, this, changed);
    connect(&m_document, &PairListDocument::pairsReset, this, changed);
    connect(&m_document, &PairListDocument::pairAppended, this, changed);
    connect(&m_document, &PairListDocument::pairRemoved, this, changed);
}

void PairListEditor::setLeftText(const QString &text)
{
    if (m_left == text)
        return;
    m_left = text;
    Q_EMIT leftTextChanged(text);
}

void PairListEditor::setRightText(const QString &text)
{
    if (m_right == text)
        return;
    m_right = text;
    Q_EMIT rightTextChanged(text);
}

void PairListEditor::setSelectedIndex(int index)
{
    // Any index outside -1..pairCount-1 becomes -1: with 5 pairs, index 5 or -3 clears the
    // selection.
    if (index < -1 || index >= m_document.pairCount())
        index = -1;
    if (m_selected == index)
        return;
    m_selected = index;
    Q_EMIT selectedIndexChanged(index);
}

void PairListEditor::setPanelVisible(bool visible)
{
    if (m_panelVisible == visible)
        return;
    m_panelVisible = visible;
    Q_EMIT panelVisibleChanged(visible);
}

// --- switches

void PairListEditor::setOpenMode(bool on)
{
    // The equality guard ends the chain when a request switches other modes off and their setters
    // call back in; the request runs after switchesChanged, for off as well as on.
    if (m_openMode == on)
        return;
    m_openMode = on;
    Q_EMIT switchesChanged();
    openRequest();
}

void PairListEditor::setSaveMode(bool on)
{
    if (m_saveMode == on)
        return;
    m_saveMode = on;
    Q_EMIT switchesChanged();
    saveRequest();
}

void PairListEditor::setAppendMode(bool on)
{
    if (m_appendMode == on)
        return;
    m_appendMode = on;
    Q_EMIT switchesChanged();
    appendRequest();
}

void PairListEditor::setEnglishLayout(bool on)
{
    if (m_englishLayout == on)
        return;
    m_englishLayout = on;
    Q_EMIT switchesChanged();
}

void PairListEditor::setArabicLayout(bool on)
{
    if (m_arabicLayout == on)
        return;
    m_arabicLayout = on;
    Q_EMIT switchesChanged();
}

void PairListEditor::closeBrowserIf(int state)
{
    // A switch that is cleared while its browser is open takes the browser
    // with it: OK must never do what the banner does not say.
    if (int(m_host.browserState()) == state)
        m_host.closeBrowser();
}

void PairListEditor::saveRequest()
{
    // Switching off only closes a browser that is still in the Saving state.
    if (!m_saveMode) {
        closeBrowserIf(int(EditorHost::BrowserState::Saving));
        return;
    }
    // All three header fields must be non-empty; a failure switches save mode back off, which runs
    // this request again with the mode off and closes any Saving browser.
    for (int i = 0; i < 3; ++i) {
        if (m_document.headerField(i).isEmpty()) {
            message(QStringLiteral("فضلا أكمل بيانات الملف"), QString(), MessageBoxes::OkOnly);
            setSaveMode(false);
            return;
        }
    }
    // At least four pairs are needed: a list of 3 is refused.
    if (m_document.pairCount() <= 3) {
        message(Texts::NotEnoughEntries.in(m_language.isEnglish()),
                filesTitle, MessageBoxes::OkOnly);
        setSaveMode(false);
        return;
    }
    // One browser at a time: an open or append browser gives way.
    setOpenMode(false);
    setAppendMode(false);
    m_host.showBrowserForSaving(m_document.subject());
}

void PairListEditor::openRequest()
{
    if (!m_openMode) {
        closeBrowserIf(int(EditorHost::BrowserState::Opening));
        return;
    }
    setSaveMode(false);
    setAppendMode(false);
    // Unlike the append request, opening also disables the main window while the browser is shown.
    m_host.setMainWindowEnabled(false);
    m_host.stopCountdown();
    m_host.showBrowserForOpening();
    m_host.disableTiles();
}

void PairListEditor::appendRequest()
{
    if (!m_appendMode) {
        // Append and open share the Opening browser state, so switching append off closes whatever
        // browser is in that state.
        closeBrowserIf(int(EditorHost::BrowserState::Opening));
        return;
    }
    setSaveMode(false);
    setOpenMode(false);
    m_host.stopCountdown();
    m_host.showBrowserForOpening();
    m_host.disableTiles();
}

// --- commands

void PairListEditor::startNewList()
{
    m_host.hideStartButton();
    openPanel();
    // Header fields become empty here, not "-", and the duration takes option 0; the signals this
    // emits set the modified flag, which the last line then clears.
    m_document.clearPairs();
    for (int i = 0; i < 3; ++i)
        m_document.setHeaderField(i, QString());
    m_document.setDuration(0);
    // A list just begun holds nothing to lose.
    m_modified = false;
}

void PairListEditor::openPanel()
{
    m_host.hideAboutPanel();
    m_host.hideBoard();
    // The editor opens on the list as it is: correcting one word of a loaded
    // list must not begin by losing the others.
    setPanelVisible(true);
}

void PairListEditor::closePanel()
{
    setPanelVisible(false);
}

void PairListEditor::emptyBoxes()
{
    setLeftText(QString());
    setRightText(QString());
    Q_EMIT focusRequested(Box::Left);
}

void PairListEditor::addPair()
{
    // Both boxes must hold text; each side is trimmed and joined with " * ", the form that
    // editSelected splits again.
    if (m_left.isEmpty() || m_right.isEmpty())
        return;
    m_document.appendPair(m_left.trimmed() + QStringLiteral(" * ") + m_right.trimmed());
    emptyBoxes();
}

void PairListEditor::enterInLeftBox()
{
    setRightText(QString());
    Q_EMIT focusRequested(Box::Right);
}

void PairListEditor::enterInRightBox()
{
    // When addPair refuses because a box is empty, emptyBoxes still clears both, so text in only
    // one box is dropped.
    addPair();
    emptyBoxes();
}

void PairListEditor::leftBoxFocused()
{
    // The keyboard layout is switched only while the matching switch is on; rightBoxFocused does
    // the same for the other layout.
    if (m_englishLayout)
        m_services.keyboard->select(QString::fromLatin1(KeyboardLayouts::english));
}

void PairListEditor::rightBoxFocused()
{
    if (m_arabicLayout)
        m_services.keyboard->select(QString::fromLatin1(KeyboardLayouts::arabic));
}

void PairListEditor::editSelected()
{
    if (m_selected < 0 || m_selected >= m_document.pairCount())
        return;
    // Text already in either box would be overwritten, so the user confirms first; with both boxes
    // empty nothing is asked.
    if (!m_left.isEmpty() || !m_right.isEmpty()) {
        const int answer = message(Texts::ReplaceText.in(m_language.isEnglish()), filesTitle,
                                   MessageBoxes::OkCancel);
        // The list may have changed while the box was open.
        if (answer != MessageBoxes::Ok || m_selected < 0 || m_selected >= m_document.pairCount())
            return;
    }
    const int index = m_selected;
    const QString line = m_document.pairs().at(index);
    // The split is at the last star: "cat * dog" gives "cat " and " dog", whose spaces addPair
    // trims when the pair is added again.
    const qsizetype star = line.lastIndexOf(u'*');
    // A line without a star goes whole into the left box.
    setLeftText(star < 0 ? line : line.left(star));
    setRightText(star < 0 ? QString() : line.mid(star + 1));
    // The pair leaves the list while it sits in the boxes; the pairRemoved handler then clears the
    // selection.
    m_document.removePair(index);
}

void PairListEditor::emptyList()
{
    m_document.clearPairs();
}

// --- save and load

int PairListEditor::message(const QString &text, const QString &title, int buttons)
{
    // Returns the button code the message service reports, compared by callers against
    // MessageBoxes values.
    return m_services.messages->show(text, title, buttons);
}

QString PairListEditor::failureText(PairListFile::Failure failure, bool english)
{
    using F = PairListFile::Failure;
    // None and Other have no text of their own and fall through to the general unusable-file text.
    switch (failure) {
    case F::DiskFull:
        return Texts::DiskFull.in(english);
    case F::NoPermission:
        return Texts::NoPermission.in(english);
    case F::NoFolder:
        return Texts::NoSuchFolder.in(english);
    case F::BadName:
        return Texts::NameNotAllowed.in(english);
    case F::NoFile:
        return Texts::NoSuchFile.in(english);
    case F::NotPairList:
        return Texts::NotPairList.in(english);
    case F::TooBig:
        return Texts::FileTooBig.in(english);
    case F::None:
    case F::Other:
        break;
    }
    return Texts::FileNotUsable.in(english);
}

QString PairListEditor::fileNameFor(const QString &typedName)
{
    // "lesson" becomes "lesson.zelm"; "Lesson.ZELM" and any name PairTable takes as a table are
    // kept as typed.
    return typedName.endsWith(extension, Qt::CaseInsensitive) || PairTable::isTablePath(typedName)
        ? typedName : typedName + extension;
}

bool PairListEditor::isAllowedName(const QString &typedName)
{
    // A separator would write into another folder (or up the tree with
    // ".."); a leading dot hides the file; the other marks are wildcards or
    // refused by Windows, where the lists are also used.
    if (typedName.isEmpty() || typedName.startsWith(u'.'))
        return false;
    for (const QChar c : typedName) {
        // Rejects characters below 0x20, the delete character and anything Qt classes as a control
        // character.
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || c.category() == QChar::Other_Control)
            return false;
        if (QStringView(u"/\\*?:<>|\"").contains(c))
            return false;
    }
    return true;
}

PairListEditor::SaveResult PairListEditor::Save(const QString &folder, const QString &typedName)
{
    if (typedName.isEmpty()) {
        message(Texts::WriteFileName.in(m_language.isEnglish()),
                filesTitle, MessageBoxes::OkOnly);
        return {SaveResult::EmptyName, QString(), QString()};
    }
    if (!isAllowedName(typedName)) {
        message(Texts::NameUnusable.in(m_language.isEnglish()), filesTitle, MessageBoxes::OkOnly);
        return {SaveResult::Refused, typedName, QString()};
    }
    // Nothing is turned into '?' behind the teacher's back.
    const QString lost = PairListFile::lostCharacters(m_document.data());
    if (!lost.isEmpty()) {
        QStringList shown;
        // Lost characters are shown separated by spaces, keeping a high surrogate with the unit
        // after it so a character outside the basic plane is not split in two.
        for (qsizetype i = 0; i < lost.size(); ++i) {
            const bool pair = lost.at(i).isHighSurrogate() && i + 1 < lost.size();
            shown << lost.mid(i, pair ? 2 : 1);
            if (pair)
                ++i;
        }
        const QString list = shown.join(QLatin1Char(' '));
        const int answer = message(Texts::UnsavableCharacters.in(m_language.isEnglish()).arg(list), filesTitle,
                                   MessageBoxes::YesNo);
        // Any answer but Yes keeps the document unsaved and returns no name.
        if (answer != MessageBoxes::Yes)
            return {SaveResult::Kept, QString(), QString()};
    }
    // The question is about the file that would really be replaced.
    const QString fileName = fileNameFor(typedName);
    const QString path = FileNames::join(folder, fileName);
    // A folder with that name counts as existing too, so the user is asked before anything is
    // written there.
    const bool exists = m_services.files->isFile(path) || m_services.files->isFolder(path);
    if (exists) {
        const int answer = message(Texts::ReplaceFile.in(m_language.isEnglish()), filesTitle,
                                   MessageBoxes::OkCancel);
        if (answer != MessageBoxes::Ok)
            return {SaveResult::Declined, fileName, QString()};
    }
    // A name ending in ".csv" or ".tsv" saves a spreadsheet table.
    PairListFile::Failure why = PairListFile::Failure::None;
    // Only the pair-list writer reports a reason; a failed table write leaves `why` at None, which
    // failureText turns into the general text.
    const bool written = PairTable::isTablePath(fileName) ? PairTable::write(m_document.data(), path)
                                                           : PairListFile::write(m_document, path, nullptr, &why);
    if (!written)
        return {SaveResult::Failed, fileName, failureText(why, m_language.isEnglish())};
    // After success the modified flag is cleared and save mode is switched off, which closes the
    // Saving browser through saveRequest.
    m_modified = false;
    m_host.refreshBrowserAfterSave();
    setSaveMode(false);
    message(Texts::FileSaved.in(m_language.isEnglish()), QStringLiteral("Files"),
            MessageBoxes::OkOnly);
    return {SaveResult::Saved, fileName, QString()};
}

bool PairListEditor::hasWorkToLose() const
{
    // Work is at stake only when something changed and the list holds a pair or a header field
    // other than empty or "-", the two values a new document carries.
    if (!m_modified)
        return false;
    if (m_document.pairCount() > 0)
        return true;
    for (int i = 0; i < 3; ++i) {
        const QString field = m_document.headerField(i);
        if (!field.isEmpty() && field != QLatin1String("-"))
            return true;
    }
    return false;
}

PairListEditor::LoadResult PairListEditor::LoadFile(const QString &folder, const QString &selectedFile,
                                                    QString *failure)
{
    if (selectedFile.isEmpty()) {
        // Not the teacher's change: it leaves nothing unsaved.
        const bool modified = m_modified;
        m_document.setDuration(0);
        m_document.setLoadedPairCount(0);
        // The two setters above emit signals that set the modified flag; restoring the earlier
        // value undoes that.
        m_modified = modified;
        return LoadResult::NoSelection;
    }
    const bool append = m_appendMode;

    // Read into a copy: a failed read leaves the document as it was.
    PairList next = m_document.data();
    // The copy starts with duration 0 and a loaded count of 0, values the reader may overwrite
    // from the file.
    next.duration = 0;
    next.loadedPairCount = 0;
    // Spreadsheet tables are imported; what could not be read is told.
    const QString path = FileNames::join(folder, selectedFile);
    QString notice;
    PairListFile::Failure why = PairListFile::Failure::None;
    const bool read = PairTable::isTablePath(path)
        ? ListTransfer::readTable(path, append, next, m_language.isEnglish(), &notice)
        : PairListFile::read(path, append, next, nullptr, &why);
    if (!read) {
        // Notes from a table read are reported when there are any; otherwise the reason is turned
        // into text, and a table read that fails with no notes gives the general text.
        if (failure)
            *failure = notice.isEmpty() ? failureText(why, m_language.isEnglish()) : notice;
        return LoadResult::Failed;
    }
    // The question comes after the read, so a file that cannot be read never asks, and declining
    // leaves the document untouched; appending never asks because nothing is replaced.
    if (!append && hasWorkToLose()) {
        const int answer = message(Texts::OpenAndLoseChanges.in(m_language.isEnglish()), filesTitle,
                                   MessageBoxes::YesNo);
        if (answer != MessageBoxes::Yes)
            return LoadResult::Declined;
    }
    m_document.setData(next);
    // Pairs added from a file make a list that no file holds yet.
    m_modified = append;
    if (!notice.isEmpty())
        message(notice, filesTitle, MessageBoxes::OkOnly);
    Q_EMIT startButtonShown();
    // Switching both modes off runs their requests, which close the Opening browser; the caption
    // then names the loaded subject.
    setAppendMode(false);
    setOpenMode(false);
    Q_EMIT currentFileCaptionChanged(m_document.subject());
    return LoadResult::Loaded;
}

void PairListEditor::listenToLeftBox()
{
    Speech *speech = m_services.speech;
    // Speaks only when a speech service exists, the left box holds what Speech takes as an English
    // word and speech is available; the text is trimmed first.
    if (speech && Speech::isEnglishWord(m_left) && speech->available())
        speech->speak(m_left.trimmed());
}
