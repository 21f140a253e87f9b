/*
 * Prepares list controls and keeps their columns proportional to the list's width. setUp comes
 * first, since it inserts the columns that setWidths then sizes by index. setWidths remembers the
 * percentages per list, and the event filter reapplies them on each resize.
 */
#include "app/list_columns.h"

#include <QEvent>
#include <algorithm>

#include "listctrl/xheaderctrl.h"
#include "listctrl/xlistctrl.h"
#include "skin/global.h"
#include "ui/window_colours.h"

namespace gpsu::app {

ListColumns::ListColumns() {
    fonts_[0] = QFont(QStringLiteral("Arial"), 8);
    fonts_[1] = QFont(QStringLiteral("Arial"), 9);
}

void ListColumns::setUp(CXListCtrl& list, const QStringList& names) {
    for (int i = 0; i < names.size(); ++i) list.InsertColumn(i, names[i], Qt::AlignLeft, 0);
    list.setSelectionBehavior(QAbstractItemView::SelectRows);
    list.SetListFont();
    // The skin kit's fonts once start-up has made them; the window's own until then.
    list.m_pDrawFont = theGlobal.m_pFont[1] ? theGlobal.m_pFont[1].get() : &fonts_[1];
    list.m_crGrid = colours::LIST_GRID;
    auto* header = new CXHeaderCtrl(&list); // owned by the list
    list.SetHeaderCtrl(header);
    header->m_nHeight = CXListCtrl::HEADER_HEIGHT;
    header->m_pFont = theGlobal.m_pFont[0] ? theGlobal.m_pFont[0].get() : &fonts_[0];
    header->setFixedHeight(header->m_nHeight);
    header->viewport()->update();
    list.viewport()->update();
}

void ListColumns::setWidths(CXListCtrl& list, const std::vector<int>& percents) {
    // Lists are told apart by address. A second call for the same list replaces its shares without
    // installing the filter again.
    auto known =
        std::find_if(percents_.begin(), percents_.end(), [&](const auto& entry) { return entry.first == &list; });
    if (known == percents_.end()) {
        percents_.emplace_back(&list, percents);
        list.installEventFilter(this);
    } else {
        known->second = percents;
    }
    apply(list, percents);
}

bool ListColumns::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize)
        for (const auto& [list, percents] : percents_)
            if (list == watched) apply(*list, percents);
    // The resize is passed on, so the list still handles it itself.
    return QObject::eventFilter(watched, event);
}

void ListColumns::apply(CXListCtrl& list, const std::vector<int>& percents) {
    const int width = list.width();
    // Multiplying before dividing keeps the integer share: 33 percent of 250 is 8250 / 100 = 82.
    // Rounding down means shares totalling 100 never exceed the width; 33, 33 and 34 give 82 + 82
    // + 85 = 249.
    for (std::size_t i = 0; i < percents.size(); ++i) list.SetColumnWidth(int(i), percents[i] * width / 100);
    list.update();
}

} // namespace gpsu::app
