#pragma once
// The caption's menu: the languages the window may speak, "System language" first and
// each other by its own name. A choice is kept in the settings file for the next start;
// the running window keeps its language, and says so in the chosen one where it can.

#include <QActionGroup>
#include <QMenu>
#include <QString>

namespace gpsu::app {

class LanguageMenu : public QMenu {
public:
    explicit LanguageMenu(QWidget* window);
    // Fills the menu afresh (the catalogues present, the choice kept) and shows it at
    // global without waiting for a pick.
    void popUpAt(const QPoint& global);

    // A language as the menu names it: in that language, capitalised ("Русский").
    static QString ownName(const QString& code);

private:
    void choose(const QString& code);

    QWidget* window_;
    QActionGroup group_{this}; // the choices, one checked
};

} // namespace gpsu::app
