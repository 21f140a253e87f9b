#pragma once
// The drawn column header of the lists: a white ground, the skin's band along the bottom
// of every column and on to the right edge, the skin's separator at the right of every
// column, and each caption centred near the top in the skin's font. The height is fixed.
// Widths, dragging and clicks stay with the header view; hot and pressed columns look
// like the others.

#include <QHeaderView>

#include "ui/window_colours.h"

class QPainter;

namespace gpsu {

class CXHeaderCtrl : public QHeaderView {
    Q_OBJECT
public:
    explicit CXHeaderCtrl(QWidget* parent = nullptr);

    QSize sizeHint() const override;

    // Horizontal margin inside each column.
    int m_nSpace = 6;
    // Height in pixels; 0 or less leaves it to the view. Repaint after changing these.
    int m_nHeight = 30;
    // The captions' font, owned by the skin kit; null: the header's own font.
    const QFont* m_pFont = nullptr;
    Rgb m_crText = colours::BLACK;

protected:
    void paintEvent(QPaintEvent* e) override;
    // Draws the caption of column nLogical into rect (the margins already left out);
    // returns the width of the caption as drawn, at most the rectangle's.
    virtual int DrawItem(QPainter& dc, QRect rect, int nLogical);

private:
    // The skin's band, stretched across rect at its own height, on rect's bottom.
    void DrawBand(QPainter& dc, const QRect& rect) const;
};

} // namespace gpsu
