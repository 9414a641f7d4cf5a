// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storeddisplaysettings.h"

#include "settings.h"

namespace {
const QString zoomKey = QStringLiteral("display/zoom");
}

StoredDisplaySettings::StoredDisplaySettings(Settings &settings)
    : m_settings(settings)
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
}
