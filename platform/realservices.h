#pragma once

#include "desktopfolder.h"
#include "filesystem.h"
#include "programfolder.h"
#include "qtmessageboxes.h"
#include "qtsettings.h"
#include "qtsoundplayer.h"
#include "qtspeech.h"
#include "random.h"
#include "services.h"
#include "windowkeepontop.h"
#include "xkeyboardlayouts.h"

// The services of the running program. Create after the QApplication.
class RealServices
{
public:
    RealServices();
    Services services();
    // Loads the program's sounds so their first play is instant.
    void preloadSounds(const QStringList &names);

private:
    QtSoundPlayer m_sound;
    QtMessageBoxes m_messages;
    LocalFileSystem m_files;
    WindowKeepOnTop m_keepOnTop;
    SystemDesktopFolder m_desktop;
    XKeyboardLayouts m_keyboard;
    ExecutableFolder m_programFolder;
    SystemRandom m_random;
    QtSpeech m_speech;
    QtSettings m_settings;
};
