// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>

// A label that shrinks its font, never below a floor, until the text fits its
// box, so that a long word or clue is never cut off. It is clicked by the
// one rule of Pressable::press.
class FittedText : public QWidget
{
    Q_OBJECT
public:
    enum class Placement {
        Centred, // the ink of the text centred in the box
        Leading, // on a steady baseline, at the side the text starts from
    };

    explicit FittedText(QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    void setNominalFont(const QFont &font);
    void setPlacement(Placement placement);
    void setTextColour(const QColor &colour);
    // An invalid colour leaves the box transparent.
    void setFill(const QColor &colour);
    void setBorder(bool border);
    // Rather than shrink below this size, the text takes two lines; 0 keeps
    // it on one line.
    void setWrapBelow(double pointSize);
    // One line sits in a band across the middle of the box, this many pixels
    // high; two lines take the whole box. 0: one line takes the whole box too.
    void setSingleLineHeight(int pixels);
    // The font the text is drawn with at the box's present size, and whether
    // it takes two lines. Found once per text and size.
    QFont fittedFont() const;
    bool isWrapped() const;
    // How often a fitting was worked out; for the tests.
    int fittings() const { return m_fittings; }

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

private:
    QRectF textArea() const;
    QRectF lineArea() const;
    void fit() const;
    void forgetFit();
    static int wrapFlags();

    QString m_text;
    QFont m_font;
    Placement m_placement = Placement::Centred;
    QColor m_colour = Qt::black;
    QColor m_fill;
    bool m_border = false;
    double m_wrapBelow = 0;
    int m_lineHeight = 0;

    mutable bool m_fitted = false;
    mutable QSize m_fitSize;
    mutable QFont m_fitFont;
    mutable bool m_fitWrapped = false;
    mutable int m_fittings = 0;
};
