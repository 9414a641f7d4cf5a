// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell.h"

#include "language.h"

#include "lists/pairlisteditor.h"
#include "match/matchgame.h"

Shell::Shell(MatchGame &game, PairListEditor &editor, ShellHost &host, QObject *parent)
    : QObject(parent)
    , m_game(game)
    , m_editor(editor)
    , m_host(host)
{
    // m_english still holds its default false here, so the first captions and the switch caption
    // are the Arabic ones until lang_Click or startUp runs relabel.
    m_captions = Language::labelCaptions(m_english);
    m_switchCaption = Language::switchCaption(m_english);
}

void Shell::startUp()
{
    // The greeting is shown once before and once after the language routine.
    m_game.showMessage(0);
    relabel();
    // Restarting the index at 1 makes the cover pictures cycle 1, 2, 0 from here on, as traced in
    // Command12_Click.
    m_coverPictureIndex = 1;
    Q_EMIT changed();
}

void Shell::setSwitchCaption(const QString &caption)
{
    m_switchCaption = caption;
    Q_EMIT changed();
}

void Shell::setWindowEnabled(bool enabled)
{
    if (enabled == m_windowEnabled)
        return;
    m_windowEnabled = enabled;
    Q_EMIT windowEnabledChanged(enabled);
}

void Shell::lang_Click()
{
    if (!m_windowEnabled)
        return;
    // Both the toggle and the relabel are skipped while the browser holds the window disabled, so
    // the language cannot change under it.
    m_english = !m_english;
    relabel();
}

void Shell::relabel()
{
    // Any long caption written through setSwitchCaption is replaced here by the language's own
    // caption.
    m_switchCaption = Language::switchCaption(m_english);
    m_captions = Language::labelCaptions(m_english);
    // The view is told of the new captions before the game hears of the language change.
    Q_EMIT changed();
    m_game.languageChanged();
}

void Shell::openBrowserForReading()
{
    // The countdown is stopped and every tile disabled so that no game goes on while a list is
    // chosen; the browser opens without the save banner.
    m_game.setCountdownStopFlag(true);
    m_host.showBrowser(false);
    m_game.disableAllTiles();
}

void Shell::Label7_Click(int index)
{
    if (!m_windowEnabled)
        return;
    if (index >= 7 && index <= 9) {
        // The game shows the back icon first, then runs its command.
        m_game.Label7_Click(index);
        return;
    }
    // Every index outside 7 to 9 shows the back icon first, even 3, 4 and unknown indexes that do
    // nothing else.
    m_game.showBackIcon();
    switch (index) {
    case 0:
        m_aboutShown = false;
        m_editor.closePanel();
        Q_EMIT changed();
        openBrowserForReading();
        break;
    case 1:
        m_editor.startNewList();
        break;
    case 2:
    // Menu entries 2 and 5 both open the options panel.
    case 5:
        Command18_Click();
        break;
    case 3:
    case 4:
        // The records panel belongs to the game's view; the window shows it.
        break;
    case 6:
        Command22_Click();
        break;
    case 10:
        m_aboutShown = true;
        Q_EMIT changed();
        break;
    case 11:
        Command5_Click();
        break;
    default:
        break;
    }
}

void Shell::Command23_Click()
{
    if (!m_windowEnabled)
        return;
    // Closing the about panel leads straight to choosing a pair list.
    m_aboutShown = false;
    m_editor.closePanel();
    Q_EMIT changed();
    openBrowserForReading();
}

void Shell::OpenIt_Click()
{
    if (!m_windowEnabled)
        return;
    m_game.setUncoverLabelShown(false);
    setWindowEnabled(false);
    m_editor.closePanel();
    openBrowserForReading();
}

void Shell::Command3_Click()
{
    if (!m_windowEnabled)
        return;
    m_editor.openPanel();
}

void Shell::Command5_Click()
{
    if (!m_windowEnabled)
        return;
    m_game.Command5_Click();
}

void Shell::Command18_Click()
{
    if (!m_windowEnabled)
        return;
    m_game.setCountdownStopFlag(true);
    m_aboutShown = false;
    m_editor.closePanel();
    m_optionsShown = true;
    Q_EMIT changed();
}

void Shell::Command16_Click()
{
    if (!m_windowEnabled)
        return;
    m_optionsShown = false;
    Q_EMIT changed();
}

void Shell::Command12_Click()
{
    if (!m_windowEnabled)
        return;
    // Index 1 gives picture 1 and becomes 2; then picture 2 and index 3; index 3 wraps to 0,
    // giving picture 0 and index 1 again.
    if (m_coverPictureIndex == 3)
        m_coverPictureIndex = 0;
    m_coverPicture = int(m_coverPictureIndex);
    m_game.setCoverPicture(m_coverPicture);
    m_coverPictureIndex += 1;
    Q_EMIT changed();
}

// This is the one command here with no windowEnabled check, so the host can end the program even
// while the browser holds the window.
void Shell::Command22_Click()
{
    m_host.quit();
}

void Shell::Image1_Click()
{
    if (m_windowEnabled)
        Command22_Click();
}

void Shell::hideAboutPanel()
{
    if (!m_aboutShown)
        return;
    m_aboutShown = false;
    Q_EMIT changed();
}

void Shell::closePanelsOverBoard()
{
    // changed is emitted only when a panel was actually closed.
    if (!m_aboutShown && !m_optionsShown)
        return;
    m_aboutShown = false;
    m_optionsShown = false;
    Q_EMIT changed();
}

void Shell::press(const QPoint &pointer)
{
    // A press while disabled is ignored, so m_drag keeps the point of the last accepted press.
    if (m_windowEnabled)
        m_drag.press(pointer);
}

std::optional<QPoint> Shell::move(const QPoint &pointer, bool onlyLeftButton) const
{
    // Any other button held, or a disabled window, gives no offset, so the window stays where it
    // is.
    if (!onlyLeftButton || !m_windowEnabled)
        return std::nullopt;
    return m_drag.moved(QPoint(0, 0), pointer);
}
