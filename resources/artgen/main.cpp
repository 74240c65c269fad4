// sonari_artgen: draws the windows' artwork and writes it out.
//
//   sonari_artgen OUTDIR            the five bitmap stores, the icon PNGs and
//                                   the about picture (JPEG)
//   sonari_artgen --preview OUTDIR  every picture as PNG (1x), the main face
//                                   and the assembled windows also at 3x

#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "resources/artgen/jpeg_writer.h"
#include "resources/artgen/paint_kit.h"
#include "resources/artgen/pictures.h"
#include "resources/artgen/store_table.h"

namespace {

using namespace sonari::art;

void Save(const QImage& img, const QString& path) {
    if (!img.save(path, "PNG")) {
        throw std::runtime_error("cannot write " + path.toStdString());
    }
}

void WriteBytes(const QByteArray& bytes, const QString& path) {
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
        throw std::runtime_error("cannot write " + path.toStdString());
    }
}

// See-through pixels as a dark desktop would show through them.
QImage OnDesktop(const QImage& img) {
    QImage out = img.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) {
            if (out.pixelColor(x, y) == kSeeThrough) {
                out.setPixelColor(x, y, QColor(48, 58, 72));
            }
        }
    }
    return out;
}

QImage Scaled(const QImage& img, int factor) {
    return img.scaled(img.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

void WriteStores(const QDir& dir) {
    for (const ArtStore& store : AllStores()) {
        WriteBytes(StoreStream(store), dir.filePath(QString::fromStdString(store.fileName)));
    }
    for (int size : kIconSizes) {
        Save(AppIcon(size), dir.filePath(QStringLiteral("sonari-%1.png").arg(size)));
    }
    WriteBytes(EncodeJpeg(AboutPicture(), 90), dir.filePath("about.jpg"));
}

// A thumb frame of "vallball_1.bmp" placed as a slider would place it.
void PutThumb(QImage& on, const QImage& thumbs, const QRect& track, int value, int max) {
    const int length = track.width() - 8;
    const int left = track.left() + (length * value + max / 2) / max;
    const int top = track.top() + (track.height() - 11) / 2;
    QPainter(&on).drawImage(left, top, thumbs, 0, 0, 8, 11);
}

void WritePreview(const QDir& dir) {
    for (const ArtStore& store : AllStores()) {
        QString prefix = QString::fromStdString(store.fileName);
        prefix.chop(6);  // ".store"
        for (const ArtEntry& e : store.entries) {
            QString name = QString::fromStdString(e.name);
            name.chop(4);
            Save(e.picture, dir.filePath(prefix + "-" + name + ".png"));
        }
    }
    const QImage face = MainFace();
    Save(Scaled(face, 3), dir.filePath("mainplay-sela-main@3x.png"));

    // The main window as it shows: the face, the two thumbs, the playlist
    // docked underneath.
    QImage main = face.copy();
    const QImage thumbs = SliderThumb();
    PutThumb(main, thumbs, {123, 67, 109, 12}, 100, 255);
    PutThumb(main, thumbs, {16, 86, 294, 9}, 35, 100);
    // Sample texts where the labels will write, to judge how they read.
    {
        QPainter p(&main);
        QFont small("DejaVu Sans Mono");
        small.setPixelSize(9);
        p.setFont(small);
        p.setPen(QColor(128, 128, 128));
        p.drawText(QRect(133, 4, 40, 10), Qt::AlignLeft | Qt::AlignVCenter, "Sonari");
        p.setPen(QColor(192, 192, 192));
        p.drawText(QRect(210, 18, 30, 10), Qt::AlignLeft | Qt::AlignVCenter, "Linux");
        QFont bold("DejaVu Sans");
        bold.setPixelSize(10);
        bold.setBold(true);
        p.setFont(bold);
        p.setPen(QColor(64, 64, 64));
        p.drawText(QRect(129, 28, 179, 14), Qt::AlignLeft | Qt::AlignVCenter,
                   "Artist - A song title scrolling");
        p.drawText(QRect(129, 48, 101, 13), Qt::AlignLeft | Qt::AlignVCenter, "Playing");
        p.drawText(QRect(231, 48, 76, 12), Qt::AlignRight | Qt::AlignVCenter, "01:23");
    }
    QImage docked(320, 136 + 388, QImage::Format_RGB32);
    {
        QPainter p(&docked);
        p.drawImage(0, 0, main);
        p.drawImage(0, 136, ListFace({320, 388}));
    }
    Save(OnDesktop(docked), dir.filePath("window-main-docked.png"));
    Save(Scaled(OnDesktop(main), 3), dir.filePath("window-main@3x.png"));

    // The mini player with its buttons, the play button highlighted.
    QImage mini = MiniPanel();
    {
        QPainter p(&mini);
        p.drawImage(12, 5, MiniButtonFrames(MiniButton::Previous), 1, 0, 35, 35);
        p.drawImage(60, 5, MiniButtonFrames(MiniButton::Pause), 35, 0, 35, 36);
        p.drawImage(108, 5, MiniButtonFrames(MiniButton::Next), 0, 0, 36, 35);
    }
    Save(Scaled(mini, 3), dir.filePath("window-miniplay@3x.png"));
    Save(Scaled(OnDesktop(LyricsStrip()), 2), dir.filePath("window-minilrc@2x.png"));
    Save(AboutPicture(), dir.filePath("about.png"));
    for (int size : kIconSizes) {
        Save(AppIcon(size), dir.filePath(QStringLiteral("icon-%1.png").arg(size)));
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Drawing needs no screen; the offscreen platform keeps the build headless.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bool preview = args.size() == 3 && args[1] == "--preview";
    if (!(args.size() == 2 || preview) || (args.size() == 2 && args[1].startsWith("-"))) {
        std::fprintf(stderr, "usage: sonari_artgen [--preview] OUTDIR\n");
        return 2;
    }
    const QString& out = args.back();
    try {
        if (!QDir().mkpath(out)) {
            throw std::runtime_error("cannot create " + out.toStdString());
        }
        const QDir dir(out);
        if (preview) {
            WritePreview(dir);
        } else {
            WriteStores(dir);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sonari_artgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
