/*
 * Buffers painting: the constructor opens this painter on a pixmap of the target's pixel density,
 * shifted to the target's coordinates, and the destructor draws the pixmap onto the target, which
 * must still be active then.
 */
#include "skin/memdc2.h"

#include <QPaintDevice>

namespace gpsu {

namespace {

QRect deviceRect(const QPainter* painter) {
    const QPaintDevice* device = painter->device();
    return device ? QRect(0, 0, device->width(), device->height()) : QRect();
}

} // namespace

CMemDC2::CMemDC2(QPainter* pDC, const QRect& rect) : m_pDC(pDC), m_rect(rect.isEmpty() ? deviceRect(pDC) : rect) {
    const qreal ratio = pDC->device() ? pDC->device()->devicePixelRatioF() : 1.0;
    if (m_rect.isEmpty()) return;
    m_bitmap = QPixmap((QSizeF(m_rect.size()) * ratio).toSize());
    m_bitmap.setDevicePixelRatio(ratio);
    // With an alpha channel, so that what is drawn transparent stays transparent.
    m_bitmap.fill(Qt::transparent);
    begin(&m_bitmap);
    setFont(pDC->font());
    setPen(pDC->pen());
    translate(-m_rect.topLeft());
}

CMemDC2::~CMemDC2() {
    if (!isActive()) return;
    // Painting on the pixmap has to end before the pixmap can serve as a source.
    end();
    m_pDC->drawPixmap(m_rect.topLeft(), m_bitmap);
}

} // namespace gpsu
