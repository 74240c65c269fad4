// A drag source for trying drops by hand: pressing the mouse on its window
// starts a drag of the files named on the command line, as a file manager
// would. It keeps running, so one start serves several drops.
#include <QApplication>
#include <QDrag>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>
#include <cstdio>

namespace {

// Bounds the command line: a drop of more files than this is not needed.
constexpr int kMaxFiles = 1000;

class DragSource : public QLabel {
  public:
    explicit DragSource(QList<QUrl> urls) : m_urls(std::move(urls)) {
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        setWindowTitle("sonari drag source");
        setAlignment(Qt::AlignCenter);
        setText(QString("drag %1 file(s)").arg(m_urls.size()));
        setStyleSheet("background: #ffd070; color: black; border: 2px solid black;");
    }

  protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton)
            return;
        auto* mime = new QMimeData;
        mime->setUrls(m_urls);
        auto* drag = new QDrag(this);
        drag->setMimeData(mime);
        const Qt::DropAction result = drag->exec(Qt::CopyAction);
        std::printf("drag ended: %s\n", result == Qt::IgnoreAction ? "ignored" : "dropped");
        std::fflush(stdout);
    }

  private:
    QList<QUrl> m_urls;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments().mid(1);
    if (args.isEmpty() || args.size() > kMaxFiles) {
        std::fprintf(stderr, "usage: sonari_drag_source FILE... (at most %d)\n", kMaxFiles);
        return 2;
    }
    QList<QUrl> urls;
    for (const QString& arg : args)
        urls.append(QUrl::fromLocalFile(QFileInfo(arg).absoluteFilePath()));
    DragSource window(urls);
    // Top left, out of the way of the centred player.
    window.setGeometry(10, 10, 140, 60);
    window.show();
    return QApplication::exec();
}
