// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fonts.h"

#include <fontconfig/fontconfig.h>

#include <QSet>

namespace {
QFont make(const QStringList &families, double pointSize, bool bold)
{
    QFont f;
    // Families are tried in list order, so a letter the first face lacks is drawn from the next
    // one that has it.
    f.setFamilies(families);
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    f.setStyleHint(QFont::SansSerif);
    return f;
}

QByteArray escaped(const QByteArray &text)
{
    // The file path and family names are placed inside XML text, so characters such as '&' or '<'
    // must be escaped or the parse fails.
    return QString::fromUtf8(text).toHtmlEscaped().toUtf8();
}

// The desktop's own configuration (hinting, user settings) with every face
// but ours left out.
QByteArray ownConfiguration(const QByteArray &systemFile)
{
    // The desktop's file is included first; the two reject patterns together cover every font,
    // scalable or not, and fontconfig lets the accept list win over them, so only the named
    // families stay.
    QByteArray xml = "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                     "<fontconfig>\n<include ignore_missing=\"yes\">"
        + escaped(systemFile) + "</include>\n<selectfont>\n<acceptfont>\n";
    for (const QString &family : Fonts::ownFamilies())
        xml += "<pattern><patelt name=\"family\"><string>" + escaped(family.toUtf8()) + "</string></patelt></pattern>\n";
    xml += "</acceptfont>\n<rejectfont>\n"
           "<pattern><patelt name=\"scalable\"><bool>true</bool></patelt></pattern>\n"
           "<pattern><patelt name=\"scalable\"><bool>false</bool></patelt></pattern>\n"
           "</rejectfont>\n</selectfont>\n</fontconfig>\n";
    return xml;
}

QSet<QString> listedFamilies(FcConfig *config)
{
    QSet<QString> families;
    FcPattern *pattern = FcPatternCreate();
    FcObjectSet *objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    // An empty pattern lists every font the configuration offers, asking only for family names;
    // one face can carry several, read by index k until none is left.
    if (FcFontSet *set = FcFontList(config, pattern, objects)) {
        for (int i = 0; i < set->nfont; ++i) {
            FcChar8 *name = nullptr;
            for (int k = 0; FcPatternGetString(set->fonts[i], FC_FAMILY, k, &name) == FcResultMatch; ++k)
                families.insert(QString::fromUtf8(reinterpret_cast<const char *>(name)));
        }
        FcFontSetDestroy(set);
    }
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return families;
}
}

namespace Fonts {

QStringList ownFamilies()
{
    return {NotoSans, NotoSansArabic, NotoKufiArabic, NotoNaskhArabic, NotoSansDisplay, UrwGothic, DejaVuSans};
}

bool keepToOwnFamilies()
{
    // The font library's configuration belongs to the whole process: made
    // once, it stays for every window after.
    static bool kept = false;
    // Only success is remembered, so after a false return the next call starts over from nothing.
    if (kept)
        return true;
    FcConfig *config = FcConfigCreate();
    if (!config)
        return false;
    // Named through the new configuration: asking without one would load the
    // desktop's configuration and every font first.
    FcChar8 *systemFile = FcConfigGetFilename(config, nullptr);
    bool usable = systemFile != nullptr;
    if (usable) {
        const QByteArray xml = ownConfiguration(QByteArray(reinterpret_cast<const char *>(systemFile)));
        FcStrFree(systemFile);
        // FcFalse keeps the library from complaining about a faulty file; a failed parse or font
        // build makes the whole attempt unusable.
        usable = FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8 *>(xml.constData()), FcFalse)
            && FcConfigBuildFonts(config);
    }
    if (usable) {
        const QSet<QString> families = listedFamilies(config);
        // Only these two faces are required; the other accepted families may be absent.
        usable = families.contains(NotoSans) && families.contains(NotoSansArabic);
    }
    // The current configuration holds its own reference.
    if (usable)
        usable = FcConfigSetCurrent(config);
    // On failure this frees the new configuration, and the current one stays as it was.
    FcConfigDestroy(config);
    kept = usable;
    return usable;
}

QFont sans(double pointSize, bool bold)
{
    // Each face puts its own look first and keeps Arabic covered further down the list.
    return make({NotoSans, NotoSansArabic, DejaVuSans}, pointSize, bold);
}

QFont caption(double pointSize, bool bold)
{
    return make({NotoSans, NotoKufiArabic, NotoSansArabic}, pointSize, bold);
}

QFont friendly(double pointSize, bool bold)
{
    return make({NotoSansDisplay, NotoSans, NotoSansArabic}, pointSize, bold);
}

Qt::LayoutDirection directionOf(const QString &text)
{
    return text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
}

}
