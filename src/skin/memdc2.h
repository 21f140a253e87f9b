#pragma once
// Flicker-free drawing: a painter on an off-screen picture laid over an area of another
// painter's device. Users draw into it exactly as into the real painter, with the same
// coordinates; the whole area lands on the real device in one block when it goes out of
// scope. The picture starts transparent: users paint every pixel of the area that is to
// be seen.

#include <QPainter>
#include <QPixmap>
#include <QRect>

namespace gpsu {

class CMemDC2 : public QPainter {
public:
    // rect: the area covered, in pDC's coordinates; empty: pDC's whole device. The picture
    // has the device's pixel density, so the result is as sharp as drawing directly.
    explicit CMemDC2(QPainter* pDC, const QRect& rect = QRect());
    ~CMemDC2();
    CMemDC2(const CMemDC2&) = delete;
    CMemDC2& operator=(const CMemDC2&) = delete;

    const QRect& area() const { return m_rect; }

private:
    QPixmap m_bitmap;
    QPainter* m_pDC;
    QRect m_rect;
};

} // namespace gpsu
