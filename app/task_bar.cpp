#include "app/task_bar.h"

#include <QWidget>
#include <QWindow>

namespace sonari {

void ShowOneTaskBarButton(const std::vector<QWidget*>& windows, const QString& applicationTitle) {
    if (windows.empty() || windows.front() == nullptr) {
        return;
    }
    // Tool windows are transient for the program on X11: task bars and
    // pagers leave them out, and they still take the keyboard when clicked.
    for (std::size_t i = 1; i < windows.size(); ++i) {
        if (windows[i] != nullptr) {
            windows[i]->setWindowFlag(Qt::Tool, true);
        }
    }
    // The main window keeps its own caption; what the desktop shows for it
    // (the task bar button) is the application's title.
    QWidget* main = windows.front();
    main->winId();
    if (QWindow* native = main->windowHandle()) {
        native->setTitle(applicationTitle);
    }
}

}  // namespace sonari
