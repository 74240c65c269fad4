#include "app/task_bar.h"

#include <QWidget>
#include <QWindow>

#include "platform/task_bar_hint.h"

namespace sonari {

void ShowOneTaskBarButton(const std::vector<QWidget*>& windows, const QString& applicationTitle) {
    if (windows.empty() || windows.front() == nullptr) {
        return;
    }
    // Tool windows belong to the program (transient for it on X11) and still
    // take the keyboard when clicked; the skip states keep task bars and
    // pagers that list such windows anyway from showing them.
    for (std::size_t i = 1; i < windows.size(); ++i) {
        if (windows[i] != nullptr) {
            windows[i]->setWindowFlag(Qt::Tool, true);
            SkipTaskBarAndPager(windows[i]);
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
