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

}
