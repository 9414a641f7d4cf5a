#pragma once

#include <QWidget>

class QSvgRenderer;

// A picture drawn from an SVG file, stretched to the widget; sharp at any
// screen scale. Mouse events pass through unless told otherwise.
class SvgPicture : public QWidget
{
    Q_OBJECT
public:
    explicit SvgPicture(const QString &path, QWidget *parent = nullptr);
    void setPath(const QString &path);
    QString path() const { return m_path; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_path;
    QSvgRenderer *m_renderer;
    bool m_loaded = false;
};
