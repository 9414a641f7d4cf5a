// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "realservices.h"

#include <QStandardPaths>

// Message boxes get "Zelm" as their title; pictures are kept in a pictures folder under the user's
// cache location.
RealServices::RealServices()
    : m_messages(QStringLiteral("Zelm"))
    , m_pictures(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/pictures"))
{
}

Services RealServices::services()
{
    // Each pointer points into this object's members, so they stay valid only as long as this
    // RealServices lives.
    Services s;
    s.sound = &m_sound;
    s.messages = &m_messages;
    s.files = &m_files;
    s.keepOnTop = &m_keepOnTop;
    s.desktop = &m_desktop;
    s.keyboard = &m_keyboard;
    s.programFolder = &m_programFolder;
    s.random = &m_random;
    s.userFolder = &m_userFolder;
    s.display = &m_display;
    s.speech = &m_speech;
    s.settings = &m_settings;
    s.pictures = &m_pictures;
    return s;
}

void RealServices::preloadSounds(const QStringList &names)
{
    QStringList paths;
    // Each name becomes a path in the data folder; the program folder is found at its first path()
    // call.
    for (const QString &name : names)
        paths << FileNames::join(m_programFolder.path() + QStringLiteral("/data"), name);
    m_sound.setKnownSounds(paths);
}
