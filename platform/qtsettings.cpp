// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qtsettings.h"

QtSettings::QtSettings()
    : m_settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("zelm"), QStringLiteral("zelm"))
{
}

QtSettings::QtSettings(const QString &iniFile)
    : m_settings(iniFile, QSettings::IniFormat)
{
}

QVariant QtSettings::value(const QString &key, const QVariant &fallback) const
{
    return m_settings.value(key, fallback);
}

void QtSettings::setValue(const QString &key, const QVariant &value)
{
    m_settings.setValue(key, value);
    // Written at once: the program may end without any closing step.
    m_settings.sync();
}
