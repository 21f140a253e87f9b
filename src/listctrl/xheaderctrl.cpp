/*
 * Paints the list's header itself instead of leaving the sections to Qt. paintEvent fills the
 * background white, then goes through the visible sections from first to last, giving each its
 * band, its caption and a separator. The pictures come from the shared theGlobal table, and one
 * that is null is not drawn.
 */
#include "listctrl/xheaderctrl.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "skin/global.h"
#include "skin/memdc2.h"

namespace gpsu {

namespace {

// The captions start this far below the header's top, whatever the height.
constexpr int CAPTION_TOP = 5;

} // namespace

CXHeaderCtrl::CXHeaderCtrl(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    setSectionsClickable(false);
    setHighlightSections(false);
}

QSize CXHeaderCtrl::sizeHint() const {
    QSize size = QHeaderView::sizeHint();
    // Without a positive m_nHeight the height Qt worked out stays.
    if (m_nHeight > 0) size.setHeight(m_nHeight);
    return size;
}

void CXHeaderCtrl::DrawBand(QPainter& dc, const QRect& rect) const {
    const SkinBitmap& band = theGlobal.m_Bitmap[BMP_LIST_HEADER_SHADOW];
    if (band.hBitmap.isNull() || rect.width() <= 0 || rect.height() <= 0) return;
    const int height = band.bm.bmHeight;
    // QRect's bottom() is the last row inside, hence the + 1: in a header 24 high, a band 6 high
    // starts at 18. The picture is stretched to the width of rect.
    dc.drawImage(QRect(rect.left(), rect.bottom() + 1 - height, rect.width(), height),
                 band.hBitmap.forRatio(dc.device()->devicePixelRatioF()));
}

void CXHeaderCtrl::paintEvent(QPaintEvent* e) {
    const QRect clip = e->rect();
    if (clip.isEmpty()) return;
    QPainter screen(viewport());
    // dc is built on screen and must stay declared after it, so that it is destroyed while screen
    // still exists.
    CMemDC2 dc(&screen, clip);
    dc.fillRect(clip, Qt::white);
    dc.setFont(m_pFont ? *m_pFont : font());
    dc.setPen(toQColor(m_crText));
    dc.setBackgroundMode(Qt::TransparentMode);

    const SkinBitmap& band = theGlobal.m_Bitmap[BMP_LIST_HEADER_SHADOW];
    const SkinBitmap& division = theGlobal.m_Bitmap[BMP_LIST_HEADER_DIVISION];
    const qreal ratio = viewport()->devicePixelRatioF();
    const int height = viewport()->height();
    for (int i = 0; i < count(); ++i) {
        // i counts positions on screen; the size, the hidden state and the caption go by the
        // logical index.
        const int logical = logicalIndex(i);
        if (isSectionHidden(logical)) continue;
        const QRect rect(sectionViewportPosition(logical), 0, sectionSize(logical), height);
        DrawBand(dc, rect);
        DrawItem(dc, rect.adjusted(m_nSpace, 0, -m_nSpace, 0), logical);
        if (!division.hBitmap.isNull()) {
            // The separator stands on the band, in the first column past the section. With height
            // 24, band 6 and separator 12 it covers rows 6 to 17, so the next section's band does
            // not paint over it.
            const QPoint at(rect.right() + 1, height - band.bm.bmHeight - division.bm.bmHeight);
            dc.drawImage(QRect(at, division.size()), division.hBitmap.forRatio(ratio));
        }
    }
    // The band runs on to the right edge, without a separator at its end.
    const int end = length() - offset();
    // With sections 300 long, scrolled by 50 in a viewport of 400, the band fills 250 to 399.
    if (count() > 0 && end < viewport()->width()) DrawBand(dc, QRect(end, 0, viewport()->width() - end, height));
}

int CXHeaderCtrl::DrawItem(QPainter& dc, QRect rect, int nLogical) {
    const QString text = model() ? model()->headerData(nLogical, orientation(), Qt::DisplayRole).toString() : QString();
    if (rect.width() <= 0 || text.isEmpty()) return 0;
    const QFontMetrics metrics(dc.font());
    const QString shown = metrics.elidedText(text, Qt::ElideRight, rect.width());
    rect.setTop(CAPTION_TOP);
    dc.drawText(rect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, shown);
    // The width the caption takes up, held to the room it had, since even a shortened text can be
    // wider than a very narrow section.
    return std::clamp(metrics.horizontalAdvance(shown), 0, rect.width());
}

} // namespace gpsu
