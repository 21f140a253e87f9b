/*
 * Keeps a widget's accessible role in a dynamic property, which a Qt accessibility factory reads
 * back when an interface is asked for. A widget without the property gets null from the factory,
 * which leaves it to Qt's usual handling.
 */
#include "app/accessible_roles.h"

#include <QAccessibleWidget>
#include <QVariant>

namespace gpsu::app {

namespace {

constexpr const char* ROLE_PROPERTY = "gpsuAccessibleRole";

QAccessibleInterface* interfaceWithRole(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    const QVariant role = widget->property(ROLE_PROPERTY);
    if (!role.isValid()) return nullptr;
    // Qt's accessibility cache owns the interface and deletes it with the widget.
    return new QAccessibleWidget(widget, QAccessible::Role(role.toInt()));
}

} // namespace

void setAccessibleRole(QWidget& widget, QAccessible::Role role) {
    // A static is initialised once, so the factory is installed on the first call and not again
    // for later widgets.
    static const bool installed = [] {
        QAccessible::installFactory(interfaceWithRole);
        return true;
    }();
    (void)installed;
    widget.setProperty(ROLE_PROPERTY, int(role));
}

} // namespace gpsu::app
