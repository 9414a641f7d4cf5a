// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QVariant>

// Values kept from one run of the program to the next, by key.
class Settings
{
public:
    virtual ~Settings() = default;
    virtual QVariant value(const QString &key, const QVariant &fallback = QVariant()) const = 0;
    virtual void setValue(const QString &key, const QVariant &value) = 0;
};
