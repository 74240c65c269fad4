/*
 * Wraps the delivery of every event in try/catch. A caught exception is logged and handed to
 * onUncaught, and that event's delivery then returns false. The m_reporting flag keeps a failure
 * raised while the user is being told from starting a second report.
 */
#include "app/sonari_application.h"

#include <exception>

namespace sonari {

SonariApplication::SonariApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool SonariApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        Report(QString::fromUtf8(e.what()));
    } catch (...) {
        Report("发生了未知错误。");
    }
    return false;
}

void SonariApplication::Report(const QString& message) {
    qCritical("Uncaught exception: %s", qUtf8Printable(message));
    // The log line is written every time, even when the user is not told.
    if (m_reporting || !onUncaught)
        return;
    // The box runs its own event loop; what fails in there is only logged.
    m_reporting = true;
    try {
        onUncaught(message);
    } catch (...) {
        qCritical("Telling the user about an uncaught exception failed");
    }
    m_reporting = false;
}

}  // namespace sonari
