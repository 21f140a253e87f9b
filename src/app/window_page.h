#pragma once
// What the window asks of each of its pages: where its controls go, their set-up once the
// window has its fonts, showing or hiding them, and following the unit as it comes and
// goes.

#include <QObject>
#include <vector>

#include "app/window_layout.h"

namespace gpsu::app {

class WindowPage : public QObject {
public:
    // The page's controls, where the window lays them out.
    virtual std::vector<ControlPlace> places() = 0;
    // The lists' rows and columns and the buttons' looks; after the window has its fonts.
    virtual void setUp() = 0;
    virtual void setVisible(bool shown) = 0;
    // The unit was found (ready) or lost: the commands that need it follow.
    virtual void unitChanged(bool ready) = 0;
};

} // namespace gpsu::app
