// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <memory>

class QTranslator;

// Qt's own texts (the buttons of message boxes and dialogs, context menus)
// in the interface language: Qt's Arabic translation is installed while the
// interface is Arabic and removed again for English.
class QtTranslations
{
public:
    QtTranslations();
    ~QtTranslations();

    void setEnglish(bool english);
    // False where Qt's Arabic translation is not installed (Debian:
    // qt6-translations-l10n); Qt's texts then stay English.
    bool arabicAvailable() const;

private:
    std::unique_ptr<QTranslator> m_arabic;
    bool m_loaded = false;
    bool m_installed = false;
};
