#pragma once
// The application object. Every event is delivered inside a guard: an
// exception that no handler caught is logged, shown to the user, and the
// program keeps running, as a handler's own failure must never end the
// player (and with it the music and an unsaved list).

#include <QApplication>
#include <QString>
#include <functional>

namespace sonari {

class SonariApplication : public QApplication {
  public:
    SonariApplication(int& argc, char** argv);

    // Tells the user the message of an exception nobody caught; without
    // it the exception is only logged. A failure inside it is only logged.
    std::function<void(const QString&)> onUncaught;

    bool notify(QObject* receiver, QEvent* event) override;

  private:
    void Report(const QString& message);
    bool m_reporting = false;  // the user is being told; nested ones are only logged
};

}  // namespace sonari
