// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "displaysettings.h"

#include <QSettings>

// The display settings in the user's configuration (QSettings): readable
// before the application object exists, once the organisation and
// application names are set.
class StoredDisplaySettings : public DisplaySettings
{
public:
    StoredDisplaySettings();
    // An INI file of its own, for tests.
    explicit StoredDisplaySettings(const QString &iniFile);
    int zoom() const override;
    void setZoom(int percent) override;

private:
    QSettings m_settings;
};
