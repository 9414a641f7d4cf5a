#include "pairlisteditor.h"

#include "editorhost.h"
#include "pairlistdocument.h"
#include "pairlistfile.h"

#include "platform/speech.h"
#include "platform/filesystem.h"
#include "platform/interfacelanguage.h"
#include "platform/keyboardlayouts.h"
#include "platform/messageboxes.h"

namespace {
const QString filesTitle = QStringLiteral("FILES");
const QString alertTitle = QStringLiteral("   رسالة تنبيه   ");
const QString openError = QStringLiteral(" عذرًا، حصل خطأ أثناء فتح الملف ");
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
    connect(&m_document, &PairListDocument::pairRemoved, this, [this](int index) {
        if (m_selected == index)
            setSelectedIndex(-1);
        else if (m_selected > index)
            setSelectedIndex(m_selected - 1);
    });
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

void PairListEditor::saveRequest()
{
    for (int i = 0; i < 3; ++i) {
        if (m_document.headerField(i).isEmpty()) {
            if (m_saveMode) {
                const QString text = QStringLiteral("فضلا أكمل بيانات الملف");
                message(text, text, QString(), MessageBoxes::OkOnly);
            }
            setSaveMode(false);
            return;
        }
    }
    if (m_saveMode && m_document.pairCount() <= 3) {
        message(QStringLiteral("Not enough enties"), QStringLiteral("عدد كلمات  المتشابهات غير كاف"),
                filesTitle, MessageBoxes::OkOnly);
        setSaveMode(false);
        return;
    }
    if (m_saveMode)
        m_host.showBrowserForSaving(m_document.subject());
}

void PairListEditor::openRequest()
{
    if (!m_openMode)
        return;
    m_host.setMainWindowEnabled(false);
    m_host.stopCountdown();
    m_host.showBrowserForOpening();
    m_host.disableTiles();
}

void PairListEditor::appendRequest()
{
    m_host.stopCountdown();
    m_host.showBrowserForOpening();
    m_host.disableTiles();
}

// --- commands

void PairListEditor::startNewList()
{
    m_host.hideStartButton();
    openPanel();
    for (int i = 0; i < 3; ++i)
        m_document.setHeaderField(i, QString());
    m_document.setDuration(0);
}

void PairListEditor::openPanel()
{
    m_host.hideAboutPanel();
    m_host.hideBoard();
    m_document.clearPairs();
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
    addPair();
    emptyBoxes();
}

void PairListEditor::leftBoxFocused()
{
    if (m_englishLayout && m_services.keyboard)
        m_services.keyboard->select(QString::fromLatin1(KeyboardLayouts::english));
}

void PairListEditor::rightBoxFocused()
{
    if (m_arabicLayout && m_services.keyboard)
        m_services.keyboard->select(QString::fromLatin1(KeyboardLayouts::arabic));
}

void PairListEditor::editSelected()
{
    if (m_selected < 0 || m_selected >= m_document.pairCount())
        return;
    if (!m_left.isEmpty() || !m_right.isEmpty()) {
        const int answer = message(QStringLiteral("There is a text, do you want to repace it?"),
                                   QStringLiteral("يوجد نص سابق هل تريد استبداله"), filesTitle,
                                   MessageBoxes::OkCancel);
        // The list may have changed while the box was open.
        if (answer != MessageBoxes::Ok || m_selected < 0 || m_selected >= m_document.pairCount())
            return;
    }
    const int index = m_selected;
    const QString line = m_document.pairs().at(index);
    const qsizetype star = line.lastIndexOf(u'*');
    // A line without a star goes whole into the left box.
    setLeftText(star < 0 ? line : line.left(star));
    setRightText(star < 0 ? QString() : line.mid(star + 1));
    m_document.removePair(index);
}

void PairListEditor::emptyList()
{
    m_document.clearPairs();
}

// --- save and load

int PairListEditor::message(const QString &english, const QString &arabic, const QString &title, int buttons)
{
    if (!m_services.messages)
        return MessageBoxes::Cancel;
    return m_services.messages->show(m_language.isEnglish() ? english : arabic, title, buttons);
}

void PairListEditor::reportFileError()
{
    if (m_services.messages)
        m_services.messages->show(openError, alertTitle, MessageBoxes::CancelTryAgainContinue);
}

QString PairListEditor::fileNameFor(const QString &typedName)
{
    return typedName.endsWith(extension, Qt::CaseInsensitive) ? typedName : typedName + extension;
}

QString PairListEditor::pathIn(const QString &folder, const QString &fileName)
{
    // A drive's root already ends in a separator.
    if (folder.endsWith(u'/') || folder.endsWith(u'\\'))
        return folder + fileName;
    return folder + u'/' + fileName;
}

PairListEditor::SaveResult PairListEditor::Save(const QString &folder, const QString &typedName)
{
    if (typedName.isEmpty()) {
        message(QStringLiteral("Please, write the file name!"), QStringLiteral("فضلا، اكتب اسم الملف"),
                filesTitle, MessageBoxes::OkOnly);
        return {SaveResult::EmptyName, QString()};
    }
    // The name names a file of the current folder: a separator would write
    // somewhere else (another folder, or up the tree with "..").
    if (typedName.contains(u'/') || typedName.contains(u'\\')) {
        reportFileError();
        return {SaveResult::Failed, typedName};
    }
    // The question is about the file that would really be replaced.
    const QString fileName = fileNameFor(typedName);
    const QString path = pathIn(folder, fileName);
    const bool exists = m_services.files ? m_services.files->isFile(path) || m_services.files->isFolder(path)
                                         : false;
    if (exists) {
        const int answer = message(QStringLiteral("There is a file with the same name, do you want to replce it?"),
                                   QStringLiteral("الملف موجود مسبقا هل تريد استبداله؟"), filesTitle,
                                   MessageBoxes::OkCancel);
        if (answer != MessageBoxes::Ok)
            return {SaveResult::Declined, fileName};
    }
    if (!PairListFile::write(m_document, path)) {
        reportFileError();
        return {SaveResult::Failed, fileName};
    }
    m_host.refreshBrowserAfterSave();
    setSaveMode(false);
    message(QStringLiteral("The File is Saved"), QStringLiteral("تم حفظ الملف"), QStringLiteral("Files"),
            MessageBoxes::OkOnly);
    return {SaveResult::Saved, fileName};
}

PairListEditor::LoadResult PairListEditor::LoadFile(const QString &folder, const QString &selectedFile)
{
    if (selectedFile.isEmpty()) {
        m_document.setDuration(0);
        m_document.setLoadedPairCount(0);
        return LoadResult::NoSelection;
    }
    const bool append = m_appendMode;
    setAppendMode(false);

    // Read into a copy: a failed read leaves the document as it was.
    PairList next = m_document.data();
    next.duration = 0;
    next.loadedPairCount = 0;
    if (!PairListFile::read(pathIn(folder, selectedFile), append, next)) {
        reportFileError();
        return LoadResult::Failed;
    }
    m_document.setData(next);
    Q_EMIT startButtonShown();
    setOpenMode(false);
    Q_EMIT currentFileCaptionChanged(m_document.subject());
    return LoadResult::Loaded;
}

void PairListEditor::listenToLeftBox()
{
    Speech *speech = m_services.speech;
    if (speech && Speech::isEnglishWord(m_left) && speech->available())
        speech->speak(m_left.trimmed());
}
