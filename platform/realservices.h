// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "desktopfolder.h"
#include "storeddisplaysettings.h"
#include "filesystem.h"
#include "mixingsoundplayer.h"
#include "picturestore.h"
#include "programfolder.h"
#include "qtmessageboxes.h"
#include "qtsettings.h"
#include "qtspeech.h"
#include "random.h"
#include "services.h"
#include "userfolder.h"
#include "windowkeepontop.h"
#include "xkeyboardlayouts.h"

// The services of the running program. Create after the QApplication.
class RealServices
{
public:
    RealServices();
    Services services();
    QtMessageBoxes &messageBoxes() { return m_messages; }
    // Names the program's sounds; they are read and decoded together at the
    // first play, not now.
    void preloadSounds(const QStringList &names);

private:
    MixingSoundPlayer m_sound;
    QtMessageBoxes m_messages;
    LocalFileSystem m_files;
    WindowKeepOnTop m_keepOnTop;
    SystemDesktopFolder m_desktop;
    XKeyboardLayouts m_keyboard;
    ExecutableFolder m_programFolder;
    SystemRandom m_random;
    DocumentsUserFolder m_userFolder;
    // One store of kept settings; the display settings are kept in it.
    QtSettings m_settings;
    StoredDisplaySettings m_display{m_settings};
    QtSpeech m_speech;
    FolderPictureStore m_pictures;
};
