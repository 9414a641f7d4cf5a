// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qtmessageboxes.h"

#include "interfacelanguage.h"
#include "texts.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

QtMessageBoxes::QtMessageBoxes(const QString &programTitle)
    : m_programTitle(programTitle)
{
}

int QtMessageBoxes::show(const QString &text, const QString &title, int buttonSet)
{
    // With no active window the box has no parent and opens as a window of its own.
    QMessageBox box(QApplication::activeWindow());
    box.setIcon(QMessageBox::NoIcon);
    box.setText(text);
    box.setWindowTitle(title.isEmpty() ? m_programTitle : title);
    // English is the default when no language has been set.
    const bool english = !m_language || m_language->isEnglish();
    // Maps each button added to the answer constant show() returns for it.
    QHash<QAbstractButton *, int> answers;
    // Qt's standard buttons take their captions from Qt's translation.
    auto standard = [&](QMessageBox::StandardButton button, int answer) {
        answers.insert(box.addButton(button), answer);
    };
    auto add = [&](const QString &caption, QMessageBox::ButtonRole role, int answer) {
        answers.insert(box.addButton(caption, role), answer);
    };
    switch (buttonSet) {
    case OkCancel:
        standard(QMessageBox::Ok, Ok);
        standard(QMessageBox::Cancel, Cancel);
        break;
    case YesNo:
        standard(QMessageBox::Yes, Yes);
        standard(QMessageBox::No, No);
        break;
    case CancelTryAgainContinue:
        standard(QMessageBox::Cancel, Cancel);
        add(Texts::TryAgain.in(english), QMessageBox::AcceptRole, TryAgain);
        add(Texts::Continue.in(english), QMessageBox::AcceptRole, Continue);
        break;
    // Any unknown button set shows a single Ok button.
    default:
        standard(QMessageBox::Ok, Ok);
        break;
    }
    // exec() blocks until the box closes.
    box.exec();
    // Escape or the window's close button count as Cancel (or the only button).
    if (auto *clicked = box.clickedButton())
        return answers.value(clicked, Cancel);
    // No clicked button: OkOnly answers Ok, YesNo answers No, every other set answers Cancel.
    return buttonSet == OkOnly ? Ok : (buttonSet == YesNo ? No : Cancel);
}
