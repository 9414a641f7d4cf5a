#include "form1model.h"

#include "language.h"

#include "browser/openfilemodel.h"
#include "platform/settings.h"

namespace {
const QString speakKey = QStringLiteral("speech/speakEnglishWords");
}

Form1Model::Form1Model(const Services &services, QObject *parent)
    : QObject(parent)
    , m_services(services)
    , m_editor(m_document, *this, m_services, *this)
    , m_pairs(m_document, m_editor)
    , m_game(m_services, *this, m_pairs)
    , m_shell(m_game, m_editor, *this)
{
    connect(&m_game, &MatchGame::editorPanelHideRequested, &m_editor, &PairListEditor::closePanel);
    connect(&m_game, &MatchGame::started, &m_shell, &Shell::closePanelsOverBoard);
    connect(&m_editor, &PairListEditor::startButtonShown, &m_game, [this] { m_game.setStartButtonShown(true); });
    connect(&m_editor, &PairListEditor::currentFileCaptionChanged, this, &Form1Model::setCurrentFileCaption);
    if (m_services.settings)
        m_game.setSpeakEnglish(m_services.settings->value(speakKey, true).toBool());
    m_shell.startUp();
}

void Form1Model::setSpeakEnglishWords(bool on)
{
    m_game.setSpeakEnglish(on);
    if (m_services.settings)
        m_services.settings->setValue(speakKey, on);
}

bool Form1Model::speechAvailable() const
{
    return m_services.speech && m_services.speech->available();
}

QString Form1Model::speechProblemText() const
{
    const Speech::Problem problem = m_services.speech ? m_services.speech->problem() : Speech::Problem::NoEngine;
    return Language::speechProblemText(problem, isEnglish());
}

Form1Model::~Form1Model() = default;

OpenFileModel *Form1Model::browser() const
{
    return m_browser && !m_browser->isClosed() ? m_browser.data() : nullptr;
}

void Form1Model::showBrowser(bool saveBanner)
{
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
    if (caption == m_fileCaption)
        return;
    m_fileCaption = caption;
    Q_EMIT captionChanged(caption);
}

bool Form1Model::saveMode() const
{
    return m_editor.saveMode();
}

void Form1Model::clearSaveMode()
{
    m_editor.setSaveMode(false);
}

void Form1Model::clearOpenMode()
{
    m_editor.setOpenMode(false);
}

bool Form1Model::save()
{
    OpenFileModel *browser = this->browser();
    if (!browser)
        return true;
    const auto result = m_editor.Save(browser->currentFolder(), browser->fileNameEntry());
    switch (result.status) {
    case PairListEditor::SaveResult::EmptyName:
        break;
    case PairListEditor::SaveResult::Declined:
        browser->setPattern(result.fileName);
        break;
    case PairListEditor::SaveResult::Saved:
        browser->closeBrowser();
        break;
    case PairListEditor::SaveResult::Failed:
        // Already reported; the browser stays open so another place can be chosen.
        break;
    }
    return true;
}

bool Form1Model::load()
{
    OpenFileModel *browser = this->browser();
    if (!browser)
        return true;
    // A failed read was reported and changed nothing; the browser stays open
    // so another file can be chosen.
    if (m_editor.LoadFile(browser->currentFolder(), browser->selectedFile()) == PairListEditor::LoadResult::Loaded)
        browser->closeBrowser();
    return true;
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
    showBrowser(true);
    if (OpenFileModel *browser = this->browser())
        browser->setFileNameEntry(fileName);
}

void Form1Model::showBrowserForOpening()
{
    showBrowser(false);
}

void Form1Model::refreshBrowserAfterSave()
{
    OpenFileModel *browser = this->browser();
    if (!browser)
        return;
    browser->refreshFiles();
    browser->setFileNameEntry(QString());
}
