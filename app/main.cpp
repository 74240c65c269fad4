// Program start: single-instance guard, application title, fonts, windows.
#include <QApplication>
#include <QMessageBox>
#include <cstdlib>
#include <cstring>

#include "app/font_substitutions.h"
#include "app/main_play.h"
#include "platform/single_instance.h"

namespace {

// Skinned windows place themselves, which Wayland does not allow; ask Qt
// for X11 (XWayland) unless the user chose a platform.
void PreferX11UnderWayland() {
    if (std::getenv("QT_QPA_PLATFORM"))
        return;
    const char* session = std::getenv("XDG_SESSION_TYPE");
    if (std::getenv("WAYLAND_DISPLAY") || (session && std::strcmp(session, "wayland") == 0)) {
        setenv("QT_QPA_PLATFORM", "xcb", 1);
    }
}

void Inform(const QString& text, const QString& caption) {
    QMessageBox box(QMessageBox::Information, caption, text, QMessageBox::Ok);
    box.exec();
}

}  // namespace

int main(int argc, char** argv) {
    PreferX11UnderWayland();
    QApplication app(argc, argv);

    sonari::SingleInstance lock("OnlyOne");
    switch (lock.result()) {
        case sonari::SingleInstance::Result::Failed:
            Inform("创建互斥对象失败!", "Error");
            return 1;
        case sonari::SingleInstance::Result::AlreadyRunning:
            Inform("程序已经有一个实例在运行!", "OK");
            return 0;
        case sonari::SingleInstance::Result::Acquired:
            break;
    }

    QApplication::setApplicationName("Sonari");
    sonari::RegisterFontSubstitutions();

    sonari::TMainPlay mainPlay;
    mainPlay.show();
    return app.exec();
}
