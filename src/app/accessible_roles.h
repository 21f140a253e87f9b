#pragma once
// Screen readers name a picture button as a button. Two of the window's pictures are not
// buttons: the lamp tells whether a unit is connected, the picture on the update page is
// decoration. A widget given a role here is announced with that role and its accessible
// name instead.

#include <QAccessible>
#include <QWidget>

namespace gpsu::app {

void setAccessibleRole(QWidget& widget, QAccessible::Role role);

} // namespace gpsu::app
