// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storeddisplaysettings.h"

namespace {
const QString zoomKey = QStringLiteral("display/zoom");
}

StoredDisplaySettings::StoredDisplaySettings() = default;

StoredDisplaySettings::StoredDisplaySettings(const QString &iniFile)
    : m_settings(iniFile, QSettings::IniFormat)
{
}

int StoredDisplaySettings::zoom() const
{
    // A damaged or missing value is the natural size.
    bool ok = false;
    const int percent = m_settings.value(zoomKey, 100).toInt(&ok);
    return ok ? percent : 100;
}

void StoredDisplaySettings::setZoom(int percent)
{
    m_settings.setValue(zoomKey, percent);
    m_settings.sync();
}
