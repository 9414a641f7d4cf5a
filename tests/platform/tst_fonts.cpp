// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's faces against the machine's real font library: once the
// program keeps to its own families, Latin and Arabic text must still be
// drawn by the faces meant for them, and nothing else may be offered.
#include "platform/fonts.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>

class tst_Fonts : public QObject
{
    Q_OBJECT

    // The families whose glyphs draw a text in a face.
    static QStringList drawingFamilies(const QString &text, const QFont &font)
    {
        QTextLayout layout(text, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        QStringList families;
        for (const QGlyphRun &run : layout.glyphRuns())
            families << run.rawFont().familyName();
        families.removeDuplicates();
        return families;
    }

private Q_SLOTS:
    // Runs first, while nothing has been laid out yet.
    void missingFacesChangeNothing()
    {
        // A configuration that knows no fonts at all: the program's faces are
        // missing, so it must keep the desktop's configuration.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath(QStringLiteral("fonts.conf"));
        QFile conf(file);
        QVERIFY(conf.open(QIODevice::WriteOnly));
        conf.write("<?xml version=\"1.0\"?>\n<fontconfig><dir>" + dir.filePath(QStringLiteral("none")).toUtf8()
                   + "</dir><cachedir>" + dir.path().toUtf8() + "</cachedir></fontconfig>\n");
        conf.close();
        const QByteArray saved = qgetenv("FONTCONFIG_FILE");
        qputenv("FONTCONFIG_FILE", file.toUtf8());
        const bool kept = Fonts::keepToOwnFamilies();
        if (saved.isNull())
            qunsetenv("FONTCONFIG_FILE");
        else
            qputenv("FONTCONFIG_FILE", saved);
        QVERIFY(!kept);
    }

    void ownFamiliesOnly()
    {
        if (!Fonts::keepToOwnFamilies())
            QSKIP("The Noto Sans faces are not installed (fonts-noto-core)");
        const QStringList own = Fonts::ownFamilies();
        // Qt names the generic families itself, whatever the font library offers.
        const QStringList generic{QStringLiteral("Monospace"), QStringLiteral("Sans Serif"), QStringLiteral("Serif")};
        for (const QString &family : QFontDatabase::families()) {
            if (generic.contains(family))
                continue;
            const bool ours = std::any_of(own.cbegin(), own.cend(),
                                          [&](const QString &o) { return family.startsWith(o); });
            QVERIFY2(ours, qPrintable(family));
        }
    }

    void textDrawnByItsFace_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("family");
        QTest::newRow("Latin in the sans face") << Fonts::sans(10) << QStringLiteral("Open File") << QString(Fonts::NotoSans);
        QTest::newRow("Arabic in the sans face") << Fonts::sans(10, true) << QStringLiteral("ملف")
                                                 << QString(Fonts::NotoSansArabic);
        QTest::newRow("Arabic in the caption face") << Fonts::caption(12) << QStringLiteral("المادة")
                                                    << QString(Fonts::NotoKufiArabic);
        QTest::newRow("Latin in the friendly face") << Fonts::friendly(20) << QStringLiteral("apple")
                                                    << QString(Fonts::NotoSansDisplay);
        // Hebrew is in none of the Noto faces we keep: the wide-coverage face draws it.
        QTest::newRow("Hebrew falls back") << Fonts::sans(10) << QStringLiteral("שלום") << QString(Fonts::DejaVuSans);
    }

    void textDrawnByItsFace()
    {
        QFETCH(QFont, font);
        QFETCH(QString, text);
        QFETCH(QString, family);
        if (!QFontDatabase::families().contains(family))
            QSKIP(qPrintable(family + QStringLiteral(" is not installed")));
        QCOMPARE(drawingFamilies(text, font), QStringList{family});
    }
};

QTEST_MAIN(tst_Fonts)
#include "tst_fonts.moc"
