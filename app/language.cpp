// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "language.h"

namespace Language {

QStringList captionTable()
{
    static const char16_t *const texts[] = {
        u"فتح ملف", u"Open File",
        u"إنشاء / تحرير ملف", u"Creat / Edit File",
        u"", u"",
        u"قائمة الأخطاء", u"List Of Mistakes",
        u"قائمة الإنجاز", u"Portfolio Assessment",
        u"الخيارات", u"Options ",
        u"إغلاق", u"Close",
        u"اكشف الكلمات", u"Uncover Words",
        u"لا تخفي الكلمات", u"Do not Cover Words",
        u"تحدي", u"Challange",
        u"حول", u"About",
        u"إعادة الضبط", u"Reset",
        u"", u"",
    };
    QStringList table;
    for (const char16_t *t : texts)
        table << QString::fromUtf16(t);
    return table;
}

QStringList labelCaptions(bool english)
{
    const QStringList table = captionTable();
    QStringList captions;
    for (int i = 0, pos = english ? 1 : 0; i < 12; ++i, pos += 2)
        captions << table.at(pos);
    return captions;
}

QString switchCaption(bool english)
{
    return english ? QStringLiteral(" Ar ") : QStringLiteral(" En ");
}

QString longSwitchCaption(bool english)
{
    return english ? QStringLiteral(" Arabic ") : QStringLiteral(" English ");
}

QString speakOptionCaption(bool english)
{
    return english ? QStringLiteral("Speak English words") : QStringLiteral("انطق الكلمات الإنجليزية");
}

QString speechProblemText(Speech::Problem problem, bool english)
{
    switch (problem) {
    case Speech::Problem::None:
        break;
    case Speech::Problem::NoEngine:
        return english ? QStringLiteral("No speech engine is installed or running.")
                       : QStringLiteral("لا يوجد محرك نطق مثبت أو عامل");
    case Speech::Problem::NoVoice:
        return english ? QStringLiteral("No English voice is installed.")
                       : QStringLiteral("لا يوجد صوت إنجليزي مثبت");
    case Speech::Problem::NoDevice:
        return english ? QStringLiteral("No sound device.") : QStringLiteral("لا يوجد جهاز صوت");
    }
    return QString();
}

}
