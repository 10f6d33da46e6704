// The anchor of the start-up benchmark: the least a Qt Widgets program does before its first window
// is mapped (one empty top-level window of the main window's size).
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget w;
    w.resize(1024, 768);
    w.show();
    return app.exec();
}
