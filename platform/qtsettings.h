// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "settings.h"

#include <QSettings>

// Settings kept by QSettings: the user's settings of the program, or an INI
// file of one's choosing.
class QtSettings : public Settings
{
public:
    QtSettings();
    explicit QtSettings(const QString &iniFile);

    QVariant value(const QString &key, const QVariant &fallback = QVariant()) const override;
    void setValue(const QString &key, const QVariant &value) override;

private:
    QSettings m_settings;
};
