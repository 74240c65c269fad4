#pragma once
// The player shows as one task bar button, titled with the application's
// title: the main window's. The other windows belong to it and stay off the
// task bar and the pager.

#include <QString>
#include <vector>

class QWidget;

namespace sonari {

// `windows`: the program's windows in creation order, the main window first.
// Call before any of them is shown: changing a window's kind afterwards
// would hide it.
void ShowOneTaskBarButton(const std::vector<QWidget*>& windows, const QString& applicationTitle);

}  // namespace sonari
