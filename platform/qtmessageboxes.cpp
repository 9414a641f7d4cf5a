#include "qtmessageboxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

QtMessageBoxes::QtMessageBoxes(const QString &programTitle)
    : m_programTitle(programTitle)
{
}

int QtMessageBoxes::show(const QString &text, const QString &title, int buttonSet)
{
    QMessageBox box(QApplication::activeWindow());
    box.setIcon(QMessageBox::NoIcon);
    box.setText(text);
    box.setWindowTitle(title.isEmpty() ? m_programTitle : title);
    QHash<QAbstractButton *, int> answers;
    auto add = [&](const QString &caption, QMessageBox::ButtonRole role, int answer) {
        answers.insert(box.addButton(caption, role), answer);
    };
    switch (buttonSet) {
    case OkCancel:
        add(QStringLiteral("OK"), QMessageBox::AcceptRole, Ok);
        add(QStringLiteral("Cancel"), QMessageBox::RejectRole, Cancel);
        break;
    case YesNo:
        add(QStringLiteral("Yes"), QMessageBox::YesRole, Yes);
        add(QStringLiteral("No"), QMessageBox::NoRole, No);
        break;
    case CancelTryAgainContinue:
        add(QStringLiteral("Cancel"), QMessageBox::RejectRole, Cancel);
        add(QStringLiteral("Try Again"), QMessageBox::AcceptRole, TryAgain);
        add(QStringLiteral("Continue"), QMessageBox::AcceptRole, Continue);
        break;
    default:
        add(QStringLiteral("OK"), QMessageBox::AcceptRole, Ok);
        break;
    }
    box.exec();
    // Escape or the window's close button count as Cancel (or the only button).
    if (auto *clicked = box.clickedButton())
        return answers.value(clicked, Cancel);
    return buttonSet == OkOnly ? Ok : (buttonSet == YesNo ? No : Cancel);
}
