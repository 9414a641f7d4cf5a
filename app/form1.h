#pragma once

#include "browser/browserhost.h"
#include "lists/editorhost.h"
#include "shell.h"
#include "platform/interfacelanguage.h"
#include "platform/services.h"

#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <array>
#include <memory>

class QLabel;
class QPushButton;
class QToolButton;
class SvgPicture;
class PairListDocument;
class PairListEditor;
class EditorPanel;
class MatchGame;
class MatchView;
class OpenFile;
class DocumentPairs;

// The main window: a frameless window with its own title strip, the menu in
// the right-hand column and three panels over the board.
class Form1 : public QWidget, public InterfaceLanguage, public BrowserHost, public EditorHost, public ShellHost
{
    Q_OBJECT
public:
    explicit Form1(const Services &services, QWidget *parent = nullptr);
    ~Form1() override;

    bool isEnglish() const override;

    // What the file browser asks of the main window.
    void setLanguageSwitchCaption(const QString &caption) override;
    void setMainWindowEnabled(bool enabled) override;
    void setCurrentFileCaption(const QString &caption) override;
    bool saveMode() const override;
    void clearSaveMode() override;
    void clearOpenMode() override;
    bool save() override;
    bool load() override;
    void bringMainWindowToFront() override;

    // What the shell's commands ask of the window.
    void showBrowser(bool saveBanner) override;
    void quit() override;

    // What the editor asks of the main window.
    void hideStartButton() override;
    void hideAboutPanel() override;
    void hideBoard() override;
    void stopCountdown() override;
    void disableTiles() override;
    void showBrowserForSaving(const QString &fileName) override;
    void showBrowserForOpening() override;
    void refreshBrowserAfterSave() override;

    PairListDocument &document() { return *m_document; }
    PairListEditor &editor() { return *m_editor; }
    MatchGame &game() { return *m_game; }
    MatchView &matchView() { return *m_matchView; }
    EditorPanel &editorPanel() { return *m_editorPanel; }
    Shell &shell() { return *m_shell; }
    // The file browser while it exists (hidden or shown), else null.
    OpenFile *browser() const;

    // The menu's entries and game-bar labels, by index 0 to 11.
    void Label7_Click(int index);
    void Label7_MouseMove(int index);
    // The two exercise windows; their buttons stay disabled.
    void Command24_Click();
    void Command26_Click();

    // Regions, named as the window's members.
    QWidget *Title = nullptr;
    QPushButton *lang = nullptr;
    QLabel *FileN = nullptr;
    QLabel *Image1 = nullptr; // close hot spot
    QLabel *Image2 = nullptr; // minimise hot spot
    QWidget *MainMenu = nullptr;
    std::array<QLabel *, 12> Label7{};
    QToolButton *OpenIt = nullptr;
    QToolButton *Command3 = nullptr;
    QToolButton *Command18 = nullptr;
    QToolButton *Command5 = nullptr;
    QWidget *Update = nullptr;
    QPushButton *Command23 = nullptr;
    QWidget *Options = nullptr;
    QPushButton *Command16 = nullptr;
    QPushButton *Command27 = nullptr;
    QPushButton *Command24 = nullptr;
    QPushButton *Command26 = nullptr;
    QPushButton *Command12 = nullptr;
    QPushButton *Command22 = nullptr;
    std::array<QPushButton *, 4> Command13{};

Q_SIGNALS:
    // The program is to end at once, asking nothing and saving nothing.
    void quitRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildTitle();
    void buildMenu();
    void buildAbout();
    void buildOptions();
    void startUp();
    // Draws the shell's state: panels, captions, cover preview.
    void showShell();
    QLabel *makeLabel7(int index, QWidget *parent, int top);

    Services m_services;
    PairListDocument *m_document = nullptr;
    PairListEditor *m_editor = nullptr;
    std::unique_ptr<DocumentPairs> m_pairs;
    MatchGame *m_game = nullptr;
    Shell *m_shell = nullptr;
    MatchView *m_matchView = nullptr;
    EditorPanel *m_editorPanel = nullptr;
    QPointer<OpenFile> m_browser;
    SvgPicture *m_background = nullptr;
};
