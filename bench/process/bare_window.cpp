// sonari_bare_window: the least a Qt Widgets window costs on this machine.
// A frameless window the size of the player's main window with two lines of
// text, one Chinese, through the player's own font substitutions, so the
// same toolkit libraries, platform plugin and fonts are loaded. Measured by
// measure.sh beside the player as the floor of start time and memory.
#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include "app/font_substitutions.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Sonari");
    sonari::RegisterFontSubstitutions();

    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setWindowTitle("bare window");
    window.resize(320, 135);
    auto* layout = new QVBoxLayout(&window);
    auto* chinese = new QLabel("暂无文件播放..", &window);
    QFont cjk("微软雅黑");
    cjk.setPixelSize(9);
    cjk.setBold(true);
    chinese->setFont(cjk);
    auto* latin = new QLabel("00:00", &window);
    QFont mono("Consolas");
    mono.setPixelSize(11);
    latin->setFont(mono);
    layout->addWidget(chinese);
    layout->addWidget(latin);
    window.show();
    return app.exec();
}
