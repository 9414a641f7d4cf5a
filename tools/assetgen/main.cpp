// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

// assetgen: the Qt half of the picture generator.
//
//   assetgen outlines <out.json>
//       Shapes every caption of the table below with Qt's text engine and
//       writes its outline as SVG path data, so that the pictures never depend
//       on how an SVG renderer handles fonts or Arabic shaping.
//   assetgen frames <svg folder> <jpg folder> <width> <height>
//       Rasterises every *.svg of the folder to a JPEG of the same base name.
//   assetgen sheet <out.png> <columns> <cell> <file.svg|file.jpg>...
//       A contact sheet for looking at the results.
//   assetgen compose <out.png> <width> <height> <scale> (<file> <x> <y>)...
//       Lays pictures out at their places in a window, to judge them together.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTextStream>

#include <cstdio>

namespace {

// key names the entry in the JSON output; family is only a request to QFont, so outline also
// records the family actually used.
struct Caption {
    const char *key;
    const char *text; // UTF-8
    const char *family;
    bool bold;
};

// Outlines are made at 100 px; make_pictures.py scales them.
const Caption captions[] = {
    {"pairs_kufi", "الثنائيات اللغوية", "Noto Kufi Arabic", true},
    {"pairs_naskh", "الثنائيات اللغوية", "Noto Naskh Arabic", true},
    {"open_file", "فتح ملف", "Noto Kufi Arabic", true},
    {"save_file", "حفظ ملف", "Noto Kufi Arabic", true},
    {"grammar_ar", "قواعد", "Noto Kufi Arabic", true},
    {"grammar", "Grammar", "Noto Sans", true},
    {"spelling", "Spelling", "Noto Sans", true},
    {"word_pairs", "Word Pairs", "Noto Sans", true},
    {"latin_a", "A", "Noto Sans", true},
    {"arabic_alef", "أ", "Noto Naskh Arabic", true},
};

QString number(double v)
{
    return QString::number(v, 'f', 2).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

// Builds SVG path data from absolute M, L and C commands; each command letter starts a new
// command, so none needs a separator before it.
QString pathData(const QPainterPath &path)
{
    QString d;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            d += QLatin1Char('M') + number(e.x) + QLatin1Char(' ') + number(e.y);
            break;
        case QPainterPath::LineToElement:
            d += QLatin1Char('L') + number(e.x) + QLatin1Char(' ') + number(e.y);
            break;
        // Qt stores a cubic curve as this element, holding the first control point, followed by
        // two data elements holding the second control point and the end point; all three go into
        // one C command and the index skips past the two data elements.
        case QPainterPath::CurveToElement: {
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element to = path.elementAt(i + 2);
            d += QLatin1Char('C') + number(e.x) + QLatin1Char(' ') + number(e.y) + QLatin1Char(' ')
                + number(c2.x) + QLatin1Char(' ') + number(c2.y) + QLatin1Char(' ')
                + number(to.x) + QLatin1Char(' ') + number(to.y);
            i += 2;
            break;
        }
        // Data elements are already consumed by the curve case above; this case only completes the
        // switch.
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
    return d;
}

QJsonObject outline(const QString &text, const QString &family, bool bold)
{
    QFont font(family);
    font.setPixelSize(100);
    font.setBold(bold);
    font.setKerning(true);
    // No hinting keeps the outlines off the pixel grid, so they stay true when scaled.
    font.setHintingPreference(QFont::PreferNoHinting);
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    // addText puts the baseline at y = 0, so parts above the baseline have negative y and box.y()
    // is usually negative; ascent and descent let the outline be placed on a line later.
    path.addText(QPointF(0, 0), font, text);
    const QRectF box = path.boundingRect();
    const QFontMetricsF metrics(font);
    QJsonObject o;
    o[QStringLiteral("d")] = pathData(path);
    o[QStringLiteral("x")] = box.x();
    o[QStringLiteral("y")] = box.y();
    o[QStringLiteral("w")] = box.width();
    o[QStringLiteral("h")] = box.height();
    o[QStringLiteral("ascent")] = metrics.ascent();
    o[QStringLiteral("descent")] = metrics.descent();
    // Records the family the font actually resolved to, which shows when Qt fell back to another
    // font.
    o[QStringLiteral("family")] = QFontInfo(font).family();
    return o;
}

int outlines(const QString &out)
{
    QJsonObject all;
    for (const Caption &c : captions)
        all[QLatin1String(c.key)] = outline(QString::fromUtf8(c.text), QLatin1String(c.family), c.bold);
    // the dial's numbers
    for (int n = 0; n <= 30; ++n)
        all[QStringLiteral("n%1").arg(n)] = outline(QString::number(n), QStringLiteral("Noto Sans"), true);
    QFile file(out);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
        return 1;
    }
    file.write(QJsonDocument(all).toJson(QJsonDocument::Indented));
    return 0;
}

// SVGs are painted on white RGB32 because JPEG has no alpha; an invalid size, such as one with a
// negative side, falls back to the SVG's own size. Other files are loaded as images and come back
// null on failure.
QImage render(const QString &file, QSize size)
{
    if (file.endsWith(QLatin1String(".svg"))) {
        QSvgRenderer svg(file);
        if (!svg.isValid())
            return {};
        if (!size.isValid())
            size = svg.defaultSize();
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        svg.render(&p, QRectF(QPointF(0, 0), size));
        return image;
    }
    return QImage(file);
}

int frames(const QString &in, const QString &out, QSize size)
{
    QDir().mkpath(out);
    // Files are taken in name order and the first failure ends the run with 1, leaving the JPEGs
    // already written in place.
    const QStringList names = QDir(in).entryList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name);
    for (const QString &name : names) {
        const QImage image = render(QDir(in).filePath(name), size);
        // completeBaseName drops only the last suffix, so "a.b.svg" becomes "a.b.jpg".
        const QString target = QDir(out).filePath(QFileInfo(name).completeBaseName() + QStringLiteral(".jpg"));
        if (image.isNull() || !image.save(target, "JPG", 90)) {
            std::fprintf(stderr, "cannot render %s\n", qPrintable(name));
            return 1;
        }
    }
    std::printf("%lld frames in %s\n", static_cast<long long>(names.size()), qPrintable(out));
    return 0;
}

int sheet(const QString &out, int columns, int cell, const QStringList &files)
{
    const int label = 16;
    // Rounds up: 7 files in 3 columns give (7 + 3 - 1) / 3 = 3 rows, each a cell plus a 16 px
    // label strip.
    const int rows = (files.size() + columns - 1) / columns;
    QImage image(columns * cell, rows * (cell + label), QImage::Format_RGB32);
    image.fill(QColor(120, 120, 120));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont font(QStringLiteral("Noto Sans"));
    font.setPixelSize(11);
    p.setFont(font);
    for (int i = 0; i < files.size(); ++i) {
        const QRect box((i % columns) * cell, (i / columns) * (cell + label), cell, cell + label);
        QSize natural;
        if (files[i].endsWith(QLatin1String(".svg")))
            natural = QSvgRenderer(files[i]).defaultSize();
        else
            natural = QImage(files[i]).size();
        // Keeps a 4 px margin on each side and the aspect ratio; the grey box behind shows the
        // picture's full extent.
        const QSize fit = natural.scaled(cell - 8, cell - 8, Qt::KeepAspectRatio);
        const QRect target(box.x() + (cell - fit.width()) / 2, box.y() + (cell - fit.height()) / 2, fit.width(), fit.height());
        p.fillRect(target, QColor(200, 200, 200));
        if (files[i].endsWith(QLatin1String(".svg")))
            QSvgRenderer(files[i]).render(&p, target);
        else
            p.drawImage(target, QImage(files[i]));
        p.setPen(Qt::white);
        p.drawText(QRect(box.x(), box.y() + cell, cell, label), Qt::AlignCenter,
                   QStringLiteral("%1 %2x%3").arg(QFileInfo(files[i]).fileName()).arg(natural.width()).arg(natural.height()));
    }
    p.end();
    return image.save(out) ? 0 : 1;
}

int compose(const QString &out, QSize size, double scale, const QStringList &rest)
{
    // The output is size times scale, while p.scale lets x, y and picture sizes be given in
    // unscaled units.
    QImage image(size * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.scale(scale, scale);
    // Reads arguments three at a time; a trailing group of fewer than three is ignored.
    for (int i = 0; i + 2 < rest.size(); i += 3) {
        const QPointF at(rest[i + 1].toDouble(), rest[i + 2].toDouble());
        if (rest[i].endsWith(QLatin1String(".svg"))) {
            QSvgRenderer svg(rest[i]);
            svg.render(&p, QRectF(at, svg.defaultSize()));
        } else {
            const QImage picture(rest[i]);
            // Raster pictures are drawn at half their pixel size, while SVGs use their default
            // size.
            p.drawImage(QRectF(at, QSizeF(picture.size()) / 2), picture);
        }
    }
    p.end();
    return image.save(out) ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    // Set before QGuiApplication is built so the tool runs without a display; a GUI application is
    // still needed for fonts and painting.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == QLatin1String("outlines"))
        return outlines(args[2]);
    if (args.size() == 6 && args[1] == QLatin1String("frames"))
        return frames(args[2], args[3], QSize(args[4].toInt(), args[5].toInt()));
    if (args.size() >= 5 && args[1] == QLatin1String("sheet"))
        return sheet(args[2], args[3].toInt(), args[4].toInt(), args.mid(5));
    if (args.size() >= 6 && args[1] == QLatin1String("compose"))
        return compose(args[2], QSize(args[3].toInt(), args[4].toInt()), args[5].toDouble(), args.mid(6));
    std::fprintf(stderr,
                 "usage: assetgen outlines <out.json>\n"
                 "       assetgen frames <svg folder> <jpg folder> <width> <height>\n"
                 "       assetgen sheet <out.png> <columns> <cell> <files...>\n"
                 "       assetgen compose <out.png> <width> <height> <scale> (<file> <x> <y>)...\n");
    // Exit code 2 marks a usage error, apart from 1 for a failed write or render.
    return 2;
}
