#include "program.h"

#include "form1.h"
#include "form1model.h"

#include <QApplication>

Program::Program()
{
    m_services.preloadSounds({QStringLiteral("Flip.WAV"), QStringLiteral("Right.WAV"), QStringLiteral("BLIP.wav"),
                              QStringLiteral("fa_defau.wav"), QStringLiteral("ALRMOFF.WAV"), QStringLiteral("win.WAV")});
    m_model = std::make_unique<Form1Model>(m_services.services());
    // Qt's own buttons and dialogs speak the interface language too.
    m_qtTexts.setEnglish(m_model->isEnglish());
    QObject::connect(&m_model->shell(), &Shell::changed, &m_model->shell(),
                     [this] { m_qtTexts.setEnglish(m_model->isEnglish()); });
    m_form = std::make_unique<Form1>(*m_model, m_services.services());
    // Ends at once: nothing is asked and nothing is saved.
    QObject::connect(m_model.get(), &Form1Model::quitRequested, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

Program::~Program()
{
    // The window goes before the model it draws.
    m_form.reset();
}
