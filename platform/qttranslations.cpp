// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qttranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstdio>

// The translator is owned here and only loaded now; it does not act until setEnglish(false)
// installs it.
QtTranslations::QtTranslations()
    : m_arabic(std::make_unique<QTranslator>())
{
    // qtbase covers the dialogs and buttons the program shows.
    m_loaded = m_arabic->load(QStringLiteral("qtbase_ar"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (!m_loaded)
        std::fprintf(stderr, "zelm: Qt's Arabic translation (qtbase_ar) is not installed; "
                             "Qt's own buttons stay in English\n");
}

QtTranslations::~QtTranslations()
{
    // Removes the translator from the application before the unique_ptr destroys it.
    setEnglish(true);
}

bool QtTranslations::arabicAvailable() const
{
    return m_loaded;
}

void QtTranslations::setEnglish(bool english)
{
    // Arabic is wanted only when asked for and loaded; without an application instance nothing
    // changes and m_installed stays as it was, so a later call tries again.
    const bool want = !english && m_loaded;
    if (want == m_installed || !QCoreApplication::instance())
        return;
    if (want)
        QCoreApplication::installTranslator(m_arabic.get());
    else
        QCoreApplication::removeTranslator(m_arabic.get());
    m_installed = want;
}
