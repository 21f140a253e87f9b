#pragma once
// The window's lists' columns: their headers in the shared fonts, and each column's share
// of its list's width, applied again whenever the list is resized (by the window or the
// map's splitter), so the columns share a list of any width as they shared the seed one.

#include <QFont>
#include <QObject>
#include <QStringList>
#include <utility>
#include <vector>

namespace gpsu {
class CXListCtrl;
}

namespace gpsu::app {

class ListColumns : public QObject {
public:
    ListColumns();
    // The header and the columns (left aligned, no width yet), whole rows selected.
    void setUp(CXListCtrl& list, const QStringList& names);
    // The columns' shares of the list's width, in percent.
    void setWidths(CXListCtrl& list, const std::vector<int>& percents);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static void apply(CXListCtrl& list, const std::vector<int>& percents);

    // 0 for list headers, 1 for list cells; they outlive the lists.
    QFont fonts_[2];
    std::vector<std::pair<CXListCtrl*, std::vector<int>>> percents_;
};

} // namespace gpsu::app
