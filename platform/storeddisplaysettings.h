// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "displaysettings.h"

class Settings;

// The display settings among the program's kept settings: readable before the
// application object exists, once the organisation and application names
// are set.
class StoredDisplaySettings : public DisplaySettings
{
public:
    explicit StoredDisplaySettings(Settings &settings);
    int zoom() const override;
    void setZoom(int percent) override;

private:
    Settings &m_settings;
};
