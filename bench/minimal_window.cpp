// The floor for a Qt program's startup and memory: a main window with a menu and a
// status bar, nothing else.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Minimal Qt window");
    window.menuBar()->addMenu("&Fichier")->addAction("Quitter", &window, &QWidget::close);
    window.statusBar()->showMessage("X: 0 Y: 0");
    window.resize(583, 400);
    window.show();
    return app.exec();
}
