// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program.h"

#include "form1.h"
#include "form1model.h"
#include "platform/fonts.h"
#include "platform/pressable.h"
#include "platform/settings.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>

Program::Program()
{
    Pressable::installAccessibility();
    // Before any text is laid out, so that fonts are matched among our own.
    Fonts::keepToOwnFamilies();
    // Labels that take the keyboard focus lay out their text in a document
    // that starts in the application's font: let that be a face the window
    // uses anyway, not the desktop's default.
    QApplication::setFont(Fonts::sans(9));
    m_services.preloadSounds({QStringLiteral("Flip.WAV"), QStringLiteral("Right.WAV"), QStringLiteral("BLIP.wav"),
                              QStringLiteral("fa_defau.wav"), QStringLiteral("ALRMOFF.WAV"), QStringLiteral("win.WAV")});
    m_model = std::make_unique<Form1Model>(m_services.services());
    // Qt's own buttons and dialogs speak the interface language too.
    m_services.messageBoxes().setLanguage(m_model.get());
    m_qtTexts.setEnglish(m_model->isEnglish());
    QObject::connect(&m_model->shell(), &Shell::changed, &m_model->shell(),
                     [this] { m_qtTexts.setEnglish(m_model->isEnglish()); });
    // A school that keeps one database for its classrooms sets its location;
    // each computer keeps its own file otherwise.
    m_model->records().setLocation(
        m_services.services().settings->value(QStringLiteral("records/location"), defaultRecordsLocation()).toString());
    m_form = std::make_unique<Form1>(*m_model, m_services.services());
    // Ends at once: nothing is asked and nothing is saved.
    QObject::connect(m_model.get(), &Form1Model::quitRequested, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

Program::~Program()
{
    // Closing the program ends the game in progress, which the records keep.
    m_model->records().abandon();
    // The window goes before the model it draws.
    m_form.reset();
    m_services.messageBoxes().setLanguage(nullptr);
}

QString Program::defaultRecordsLocation()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("records.sqlite"));
}

void Program::setRecordsLocation(const QString &location)
{
    m_model->records().setLocation(location);
}
