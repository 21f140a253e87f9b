// gps-update: the window.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel label("GPS Update");
    label.show();
    return app.exec();
}
