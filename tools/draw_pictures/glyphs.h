#pragma once
// The pictograms shared by the pictures, each drawn in a 100 x 100 design square that is
// mapped onto the box it is given, so one drawing serves every size.

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

namespace gpsu::pictures {

// Maps the 100 x 100 design square onto `box` for as long as it lives.
class DesignSpace {
public:
    DesignSpace(QPainter& painter, const QRectF& box);
    ~DesignSpace();
    DesignSpace(const DesignSpace&) = delete;
    DesignSpace& operator=(const DesignSpace&) = delete;

private:
    QPainter& painter_;
};

// A transparent layer over the whole picture with the painter's transform. Shapes drawn on
// it can have gaps cut out or be faded as one before they land on the picture (when the
// layer goes), so an overlapping shape stands apart on any background.
class Layer {
public:
    explicit Layer(QPainter& target);
    ~Layer();
    Layer(const Layer&) = delete;
    Layer& operator=(const Layer&) = delete;

    QPainter& painter() { return painter_; }
    // Clears `shape` and a margin of `gap` around it.
    void cutAround(const QPainterPath& shape, qreal gap);
    // Multiplies the layer's opacity by the brush's alpha inside `area`.
    void fade(const QRectF& area, const QBrush& alpha);

private:
    QPainter& target_;
    QImage image_;
    QPainter painter_;
};

struct GlyphColours {
    QColor main;   // the body
    QColor light;  // inner, lighter parts
    QColor accent; // the part that moves or points
    QColor paper;  // knobs and sheets
};

// Small sizes drop the fine parts that would only blur.
enum class Detail { Full, Simple };

// A map pin whose point is at `tip`, head of radius r centred at `head`; `withHole` adds the
// round hole of the head.
QPainterPath pinPath(QPointF head, qreal r, QPointF tip, bool withHole);

// Update: an arrow going down into a chip.
void drawUpdateGlyph(QPainter& p, const QRectF& box, const GlyphColours& c, Detail detail = Detail::Full);
// Database: a map pin over a table.
void drawDatabaseGlyph(QPainter& p, const QRectF& box, const GlyphColours& c);
// Settings: three sliders.
void drawSettingsGlyph(QPainter& p, const QRectF& box, const GlyphColours& c);
// The window's icon: the update glyph, white, on a rounded blue square.
void drawAppIcon(QPainter& p, const QRectF& box, Detail detail = Detail::Full);
// The same icon as SVG, for desktops that scale it themselves.
QByteArray appIconSvg();

} // namespace gpsu::pictures
