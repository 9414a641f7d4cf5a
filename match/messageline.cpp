// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "messageline.h"

#include "platform/texts.h"

#include <QStringList>

#include <algorithm>

QString MessageLine::textOf(int index)
{
    // Arabic and English of each message in turn: index is twice the
    // message, plus one for English.
    if (index < 0 || index >= 2 * int(std::size(Texts::Messages)))
        return QString();
    return Texts::Messages[index / 2].in(index % 2 == 1);
}

void MessageLine::infoSender(bool english, const Counters &counters)
{
    const double n = counters.dealt;
    const double c = counters.right;
    const double t = counters.wrong;
    if (n > 0 && t < n) {
        const double a = t + std::max(n, c);
        const double b = std::min(n, c);
        const double x = 100.0 * b / a;
        // Later bands win where they overlap: 90 < X < 91 is Very Good.
        if (x > 90)
            messageNumber = Excellent;
        if (x > 80 && x < 91)
            messageNumber = VeryGood;
        if (x > 70 && x < 81)
            messageNumber = Good;
    }
    messageNumber = 2 * messageNumber + (english ? 1 : 0);
    show(int(messageNumber));
}

void MessageLine::retranslate(bool english)
{
    const int message = m_shown < 0 ? Greeting : m_shown / 2;
    messageNumber = float(2 * message + (english ? 1 : 0));
    show(int(messageNumber));
}

void MessageLine::show(int index)
{
    const QString shown = textOf(index);
    if (shown.isNull())
        return;
    m_text = shown;
    m_shown = index;
}
