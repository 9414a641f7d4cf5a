// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "documentpairs.h"
#include "shell.h"

#include "browser/browserhost.h"
#include "lists/editorhost.h"
#include "lists/listtransfer.h"
#include "lists/pairlistdocument.h"
#include "lists/pairlisteditor.h"
#include "match/matchgame.h"
#include "app/recordskeeper.h"
#include "platform/interfacelanguage.h"
#include "platform/services.h"

#include <QObject>
#include <QPointer>
#include <QString>

class OpenFileModel;

// What the main window's model asks of the window that draws it.
class Form1Window
{
public:
    virtual ~Form1Window() = default;
    // Shows the file browser, not modal, setting it up when there is none;
    // gives the browser's model.
    virtual OpenFileModel &showBrowserWindow() = 0;
    // Raises the main window above the others and activates it.
    virtual void bringToFront() = 0;
};

// The main window without its widgets: the open document, the editor, the
// match game and the shell, built here and wired to one another, and the
// host the file browser and the editor talk to. The window draws it and
// forwards its events; the program owns it.
class Form1Model : public QObject,
                   public InterfaceLanguage,
                   public BrowserHost,
                   public EditorHost,
                   private ShellHost
{
    Q_OBJECT
public:
    explicit Form1Model(const Services &services, QObject *parent = nullptr);
    ~Form1Model() override;

    // The window that draws this model; null while there is none.
    void setWindow(Form1Window *window) { m_window = window; }

    PairListDocument &document() { return m_document; }
    PairListEditor &editor() { return m_editor; }
    ListTransfer &transfer() { return m_transfer; }
    MatchGame &game() { return m_game; }
    RecordsKeeper &records() { return m_records; }
    // A new list of the given "first*second" pairs, a pupil's most-missed
    // ones, opened in the editor ready to save.
    void practise(const QStringList &items, const QString &pupil);
    // A list named on the command line, opened as the browser's confirm
    // would; a list that cannot be read is told as the browser tells it.
    void openAtStart(const QString &path);
    Shell &shell() { return m_shell; }
    // The file browser's model while the browser is open, else null.
    OpenFileModel *browser() const;

    // The title strip's current-file caption, whole; "..." at start.
    QString currentFileCaption() const { return m_fileCaption; }
    // Set when a list is loaded or saved: it names the list that is open.
    void setCurrentFileCaption(const QString &caption);
    bool mainWindowEnabled() const { return m_shell.windowEnabled(); }

    // The zoom remembered for the next start (Zoom::fitToScreen or percent).
    int zoom() const;
    void setZoom(int zoom);

    // English when the language switch is checked, Arabic otherwise.
    bool isEnglish() const override { return m_shell.isEnglish(); }

    // The options panel's speech check box, kept from one run to the next.
    bool speakEnglishWords() const { return m_game.speakEnglish(); }
    void setSpeakEnglishWords(bool on);
    // Asks the speech service, which may set itself up on this first call.
    bool speechAvailable() const;
    // Why the check box is disabled, in the interface language.
    QString speechProblemText() const;

    // What the file browser asks of the main window.
    void setLanguageSwitchCaption(const QString &caption) override;
    void setMainWindowEnabled(bool enabled) override;
    void clearSaveMode() override;
    void clearOpenMode() override;
    void clearAppendMode() override;
    Outcome save(const QString &folder, const QString &fileName) override;
    Outcome load(const QString &folder, const QString &selectedFile) override;
    void bringMainWindowToFront() override;

    // What the editor asks of the main window.
    void hideStartButton() override;
    void hideAboutPanel() override;
    void hideBoard() override;
    void stopCountdown() override;
    void disableTiles() override;
    void showBrowserForSaving(const QString &fileName) override;
    void showBrowserForOpening() override;
    void refreshBrowserAfterSave() override;
    BrowserState browserState() const override;
    void closeBrowser() override;

Q_SIGNALS:
    // The current-file caption changed.
    void captionChanged(const QString &caption);
    // The program is to end at once, asking nothing and saving nothing.
    void quitRequested();
    void zoomChanged(int zoom);

private:
    // What the shell's commands ask of the windows around them.
    void showBrowser(bool saveBanner) override;
    void quit() override;
    void openBrowser(bool saveBanner);

    Services m_services;
    PairListDocument m_document;
    PairListEditor m_editor;
    DocumentPairs m_pairs;
    MatchGame m_game;
    RecordsKeeper m_records;
    Shell m_shell;
    ListTransfer m_transfer;
    Form1Window *m_window = nullptr;
    QPointer<OpenFileModel> m_browser;
    QString m_fileCaption = QStringLiteral("...");
};
