// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form1model.h"

#include "zoom.h"

#include "browser/openfilemodel.h"
#include <QDate>
#include <QFileInfo>
#include "platform/messageboxes.h"
#include "platform/filesystem.h"
#include "platform/displaysettings.h"
#include "language.h"
#include "platform/settings.h"
#include "platform/texts.h"

namespace {
// The settings key for the speech check box; the constructor reads it and setSpeakEnglishWords
// writes it, so the choice lasts from one run to the next.
const QString speakKey = QStringLiteral("speech/speakEnglishWords");
}

// Members are built in their declared order, so each one handed to a later constructor already
// exists: the editor takes the document, the pairs take document and editor, the game takes the
// pairs, and the records, shell and transfer take what came before them.
Form1Model::Form1Model(const Services &services, QObject *parent)
    : QObject(parent)
    , m_services(services)
    , m_editor(m_document, *this, m_services, *this)
    , m_pairs(m_document, m_editor)
    , m_game(m_services, *this, m_pairs)
    , m_records(m_game, m_pairs, *this, m_services.messages)
    , m_shell(m_game, m_editor, *this)
    , m_transfer(m_editor, *this, m_services, *this)
{
    connect(&m_game, &MatchGame::editorPanelHideRequested, &m_editor, &PairListEditor::closePanel);
    connect(&m_game, &MatchGame::started, &m_shell, &Shell::closePanelsOverBoard);
    // The game is the context of this connection, so it ends when the game goes.
    connect(&m_editor, &PairListEditor::startButtonShown, &m_game, [this] { m_game.setStartButtonShown(true); });
    connect(&m_editor, &PairListEditor::currentFileCaptionChanged, this, &Form1Model::setCurrentFileCaption);
    // Without a settings service the game keeps its own default; with one, a missing key reads as
    // true, so speech starts on.
    if (m_services.settings)
        m_game.setSpeakEnglish(m_services.settings->value(speakKey, true).toBool());
    // Runs last, once every member exists and the connections above are in place.
    m_shell.startUp();
}

void Form1Model::setSpeakEnglishWords(bool on)
{
    // The game follows the choice even without a settings store; it then lasts only for this run.
    m_game.setSpeakEnglish(on);
    if (m_services.settings)
        m_services.settings->setValue(speakKey, on);
}

bool Form1Model::speechAvailable() const
{
    // No speech service counts as unavailable; available() is asked only when one exists.
    return m_services.speech && m_services.speech->available();
}

QString Form1Model::speechProblemText() const
{
    // A missing service is told as a missing engine.
    const Speech::Problem problem = m_services.speech ? m_services.speech->problem() : Speech::Problem::NoEngine;
    return Language::speechProblemText(problem, isEnglish());
}

Form1Model::~Form1Model() = default;

int Form1Model::zoom() const
{
    const int zoom = m_services.display ? m_services.display->zoom() : 100;
    // A value Zoom::acceptable rejects reads as 100, as does a missing display service.
    return Zoom::acceptable(zoom) ? zoom : 100;
}

void Form1Model::setZoom(int zoom)
{
    // Rejected values, a missing display and an unchanged zoom all return early, so zoomChanged
    // fires only on a real change: with 150 stored, setZoom(150) emits nothing.
    if (!Zoom::acceptable(zoom) || !m_services.display || zoom == this->zoom())
        return;
    m_services.display->setZoom(zoom);
    Q_EMIT zoomChanged(zoom);
}

OpenFileModel *Form1Model::browser() const
{
    // The QPointer reads null once the model is destroyed; a model that still exists but is closed
    // also gives null.
    return m_browser && !m_browser->isClosed() ? m_browser.data() : nullptr;
}

void Form1Model::showBrowser(bool saveBanner)
{
    // The menu opens the browser to read a list in place of the open one:
    // a save or append browser gives way to it.
    if (!saveBanner) {
        m_editor.setSaveMode(false);
        m_editor.setAppendMode(false);
    }
    openBrowser(saveBanner);
}

void Form1Model::openBrowser(bool saveBanner)
{
    // With no window nothing opens and m_browser keeps whatever it held.
    if (!m_window)
        return;
    m_browser = &m_window->showBrowserWindow();
    m_browser->setSaveBannerShown(saveBanner);
}

void Form1Model::quit()
{
    Q_EMIT quitRequested();
}

// ---------------------------------------------------------------- file browser

void Form1Model::setLanguageSwitchCaption(const QString &caption)
{
    // The shell keeps it until the next language change.
    m_shell.setSwitchCaption(caption);
}

void Form1Model::setMainWindowEnabled(bool enabled)
{
    m_shell.setWindowEnabled(enabled);
}

void Form1Model::setCurrentFileCaption(const QString &caption)
{
    // Equal captions are ignored, so captionChanged fires only when the text differs.
    if (caption == m_fileCaption)
        return;
    m_fileCaption = caption;
    Q_EMIT captionChanged(caption);
}

void Form1Model::clearSaveMode()
{
    m_editor.setSaveMode(false);
}

void Form1Model::clearOpenMode()
{
    m_editor.setOpenMode(false);
}

void Form1Model::clearAppendMode()
{
    m_editor.setAppendMode(false);
}

BrowserHost::Outcome Form1Model::save(const QString &folder, const QString &fileName)
{
    const auto result = m_editor.Save(folder, fileName);
    switch (result.status) {
    case PairListEditor::SaveResult::EmptyName:
    case PairListEditor::SaveResult::Kept:
    case PairListEditor::SaveResult::Refused:
        // Nothing was written and there is no name to show: the browser stays open as it was.
        return {Outcome::Stayed, QString(), QString()};
    case PairListEditor::SaveResult::Declined:
        // The file list shows the name that would have been replaced.
        return {Outcome::Stayed, result.fileName, QString()};
    case PairListEditor::SaveResult::Saved:
        // The caption becomes the list's subject, not the file name.
        setCurrentFileCaption(m_document.subject());
        return {Outcome::Done, QString(), QString()};
    case PairListEditor::SaveResult::Failed:
        break;
    }
    // Failed leaves the switch to carry the editor's failure text.
    return {Outcome::Failed, QString(), result.failure};
}

BrowserHost::Outcome Form1Model::load(const QString &folder, const QString &selectedFile)
{
    QString failure;
    // Taken before LoadFile runs, so the mode in force at the confirm decides the records' list
    // file.
    const bool append = m_editor.appendMode();
    switch (m_editor.LoadFile(folder, selectedFile, &failure)) {
    case PairListEditor::LoadResult::Loaded:
        // Another list: a game in progress on the old one has ended.
        m_records.abandon();
        // An appended list has no single file of its own, so the records get an empty name;
        // otherwise folder and file are joined.
        m_records.setListFile(append ? QString() : FileNames::join(folder, selectedFile));
        return {Outcome::Done, QString(), QString()};
    case PairListEditor::LoadResult::NoSelection:
    case PairListEditor::LoadResult::Declined:
        return {Outcome::Stayed, QString(), QString()};
    case PairListEditor::LoadResult::Failed:
        break;
    }
    return {Outcome::Failed, QString(), failure};
}

void Form1Model::openAtStart(const QString &path)
{
    const QFileInfo info(path);
    // Split into the folder and name the browser would pass; a relative path is resolved against
    // the current directory.
    const Outcome outcome = load(info.absolutePath(), info.fileName());
    // Only a failure is told; Stayed, as when the user declines, shows nothing.
    if (outcome.status == Outcome::Failed && m_services.messages)
        m_services.messages->show(OpenFileModel::failureText(false, isEnglish(), outcome.failure),
                                  OpenFileModel::alertTitle(), MessageBoxes::OkOnly);
}

void Form1Model::practise(const QStringList &items, const QString &pupil)
{
    if (items.isEmpty())
        return;
    // Asks only when unsaved work holds at least one pair; with no message service the list is
    // replaced without a question.
    if (m_editor.isModified() && m_document.pairCount() > 0 && m_services.messages) {
        const int answer = m_services.messages->show(
            Texts::ReplaceWithPractice.in(isEnglish()),
            QString(), MessageBoxes::YesNo);
        if (answer != MessageBoxes::Yes)
            return;
    }
    m_records.abandon();
    m_shell.Label7_Click(1);
    // A record with no pupil's name gives the list the name "-".
    m_document.setName(pupil == RecordStore::noName() ? QStringLiteral("-") : pupil);
    m_document.setSubject(Texts::MostMissedWords.in(isEnglish()));
    m_document.setYear(QString::number(QDate::currentDate().year()));
    for (const QString &item : items) {
        // Items split at the last star, each side trimmed: "cat * qit" stays "cat * qit" and
        // "a*b*c" becomes "a*b * c"; an item with no star (-1) or one starting with a star (0) is
        // skipped.
        const int star = int(item.lastIndexOf(u'*'));
        if (star > 0)
            m_document.appendPair(item.left(star).trimmed() + QStringLiteral(" * ") + item.mid(star + 1).trimmed());
    }
    m_document.setLoadedPairCount(m_document.pairCount());
    setCurrentFileCaption(m_document.subject());
}

void Form1Model::bringMainWindowToFront()
{
    if (m_window)
        m_window->bringToFront();
}

// ---------------------------------------------------------------- editor

void Form1Model::hideStartButton()
{
    m_game.setStartButtonShown(false);
    m_game.setUncoverLabelShown(false);
}

void Form1Model::hideAboutPanel()
{
    m_shell.hideAboutPanel();
}

void Form1Model::hideBoard()
{
    m_game.setBoardShown(false);
}

void Form1Model::stopCountdown()
{
    m_game.setCountdownStopFlag(true);
}

void Form1Model::disableTiles()
{
    m_game.disableAllTiles();
}

void Form1Model::showBrowserForSaving(const QString &fileName)
{
    // openBrowser opens nothing without a window, so browser() is checked before the name is
    // filled in.
    openBrowser(true);
    if (OpenFileModel *browser = this->browser())
        browser->setFileNameEntry(fileName);
}

void Form1Model::showBrowserForOpening()
{
    openBrowser(false);
    // Lists kept in spreadsheets are opened beside the program's own.
    if (OpenFileModel *browser = this->browser())
        browser->setPattern(QStringLiteral("*.zelm;*.csv;*.tsv"));
}

EditorHost::BrowserState Form1Model::browserState() const
{
    const OpenFileModel *open = browser();
    if (!open)
        return BrowserState::Closed;
    // The save banner alone tells a save browser from an open one.
    return open->saveBannerShown() ? BrowserState::Saving : BrowserState::Opening;
}

void Form1Model::closeBrowser()
{
    if (OpenFileModel *open = browser())
        open->closeBrowser();
    // The main window is enabled again even when no browser was open.
    setMainWindowEnabled(true);
}

void Form1Model::refreshBrowserAfterSave()
{
    OpenFileModel *browser = this->browser();
    if (!browser)
        return;
    // The file list is read again so the saved file shows, and the name entry is emptied for the
    // next save.
    browser->refreshFiles();
    browser->setFileNameEntry(QString());
}
