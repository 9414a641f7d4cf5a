#pragma once

#include "messageboxes.h"

class QWidget;

// Message boxes of the toolkit, without icon, default-button choice or
// right-to-left reading option.
class QtMessageBoxes : public MessageBoxes
{
public:
    // Shown over the active window; the program's own title when none is given.
    explicit QtMessageBoxes(const QString &programTitle);
    int show(const QString &text, const QString &title, int buttonSet) override;

private:
    QString m_programTitle;
};
