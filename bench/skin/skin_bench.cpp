// Skin engine speed: building a window shape from a large bitmap, painting
// a face in the form the store keeps it, and loading a store shaped like
// the main window's (and the real one, when the artwork has been built:
// SONARI_STORE_FILE or the build's mainplay.store).
#include <benchmark/benchmark.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <cstdlib>

#include "skin/region_builder.h"
#include "skin/vs_graphics.h"

namespace sonari {
namespace {

// A 550 x 667 face like the large list skin: light grey panel with soft
// detail, rounded corners, a wavy left edge and a few see-through holes, all
// outside the shape in fuchsia.
QImage ShapedFace(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(255, 0, 255));
    QPainter painter(&image);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(6, 0, width - 6, height), 14, 14);
    for (int y = 0; y < height; y += 2) {
        const double edge = 3 + 3 * std::sin(y / 9.0);
        shape.addRect(QRectF(edge, y, 12, 2));
    }
    painter.fillPath(shape, QColor(238, 238, 238));
    painter.setPen(QColor(149, 166, 160));
    for (int y = 30; y < height - 30; y += 17) {
        painter.drawLine(20, y, width - 20, y);
    }
    painter.setBrush(QColor(255, 0, 255));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(width - 60, 20, 30, 30));
    painter.drawRect(QRectF(40, height - 40, 200, 6));
    return image;
}

QImage Noise(int width, int height, unsigned seed) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            seed = seed * 1103515245u + 12345u;
            line[x] = 0xFF000000u | (seed >> 8);
        }
    }
    return image;
}

void BM_BuildRegionData550x667(benchmark::State& state) {
    const QImage face = ShapedFace(550, 667);
    std::size_t rects = 0;
    for (auto _ : state) {
        const TRgnData data = BuildRegionData(face, clFuchsia);
        rects = data.Rects().size();
        benchmark::DoNotOptimize(rects);
    }
    state.counters["rects"] = double(rects);
}
BENCHMARK(BM_BuildRegionData550x667)->Unit(benchmark::kMicrosecond);

void BM_RegionFromKeptData550x667(benchmark::State& state) {
    const TRgnData data = BuildRegionData(ShapedFace(550, 667), clFuchsia);
    for (auto _ : state) {
        benchmark::DoNotOptimize(data.ToRegion());
    }
}
BENCHMARK(BM_RegionFromKeptData550x667)->Unit(benchmark::kMicrosecond);

// The naive way, one region union per run, for comparison.
void BM_UnionPerRun550x667(benchmark::State& state) {
    const QImage face = ShapedFace(550, 667);
    const QRgb mask = qRgb(255, 0, 255);
    for (auto _ : state) {
        QRegion region;
        for (int y = 0; y < face.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(face.constScanLine(y));
            int x = 0;
            while (x < face.width()) {
                if (line[x] == mask) {
                    ++x;
                    continue;
                }
                const int x0 = x;
                while (x < face.width() && line[x] != mask) {
                    ++x;
                }
                region = region.united(QRect(x0, y, x - x0, 1));
            }
        }
        benchmark::DoNotOptimize(region);
    }
}
BENCHMARK(BM_UnionPerRun550x667)->Unit(benchmark::kMicrosecond);

// Entries and sizes of the main window's store.
QByteArray MainWindowShapedStore() {
    TVsGraphics graphics;
    graphics.Add(TVsGraphic("vallball_1.bmp", Noise(16, 11, 1), 24));
    graphics.Add(TVsGraphic("playing_bar.bmp", Noise(57, 14, 2), 24));
    graphics.Add(TVsGraphic("player1.bmp", Noise(263, 143, 3), 32));
    graphics.Add(TVsGraphic("player2.bmp", Noise(356, 163, 4), 32));
    graphics.Add(TVsGraphic("sela-main.bmp", ShapedFace(320, 136), 32));
    graphics.Add(TVsGraphic("sela-list.bmp", ShapedFace(550, 667), 24));
    graphics.Add(TVsGraphic("sela-ball.bmp", Noise(21, 23, 5), 24));
    return graphics.WriteToBytes();
}

void LoadStore(benchmark::State& state, const QByteArray& bytes) {
    for (auto _ : state) {
        TVsGraphics graphics;
        graphics.LoadFromBytes(bytes);
        benchmark::DoNotOptimize(graphics.Count());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * bytes.size());
    state.counters["store_bytes"] = double(bytes.size());
}

void BM_LoadMainWindowShapedStore(benchmark::State& state) {
    LoadStore(state, MainWindowShapedStore());
}
BENCHMARK(BM_LoadMainWindowShapedStore)->Unit(benchmark::kMicrosecond);

// The same store read in place, as the windows read the program's stores:
// headers only, each picture decoded when first asked for.
void BM_LoadMainWindowShapedStoreInPlace(benchmark::State& state) {
    const QByteArray bytes = MainWindowShapedStore();
    for (auto _ : state) {
        TVsGraphics graphics;
        graphics.LoadFromStore(bytes);
        benchmark::DoNotOptimize(graphics.Count());
    }
    state.counters["store_bytes"] = double(bytes.size());
}
BENCHMARK(BM_LoadMainWindowShapedStoreInPlace)->Unit(benchmark::kMicrosecond);

// Painting a 550 x 667 face as the panel does (QPainter::drawImage at 0,0)
// into a raster back buffer: RGB32, the xcb back buffer of a 24-bit screen,
// or ARGB32 premultiplied, a translucent one. Arg 0: the face as the store
// keeps it (RGB32); arg 1: as Qt's reader gives a 24-bit BMP in other
// builds (RGB888), which is converted on every draw.
void BM_DrawFace(benchmark::State& state, QImage::Format target) {
    const QImage stored = ShapedFace(550, 667);
    const QImage face =
        state.range(0) == 0 ? stored : stored.convertToFormat(QImage::Format_RGB888);
    QImage backBuffer(face.size(), target);
    for (auto _ : state) {
        QPainter painter(&backBuffer);
        painter.drawImage(0, 0, face);
        painter.end();
        benchmark::DoNotOptimize(backBuffer.constBits());
    }
    state.SetLabel(state.range(0) == 0 ? "face RGB32" : "face RGB888");
}
// Process CPU: Qt converts large images on its worker threads.
BENCHMARK_CAPTURE(BM_DrawFace, to_rgb32, QImage::Format_RGB32)
    ->Arg(0)
    ->Arg(1)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DrawFace, to_argb32pm, QImage::Format_ARGB32_Premultiplied)
    ->Arg(0)
    ->Arg(1)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

void BM_LoadMainStoreFile(benchmark::State& state) {
    const char* path = std::getenv("SONARI_STORE_FILE");
    QFile file(QString::fromLocal8Bit(path != nullptr ? path : SONARI_MAIN_STORE));
    if (!file.open(QIODevice::ReadOnly)) {
        state.SkipWithError("no store file (build the artwork or set SONARI_STORE_FILE)");
        return;
    }
    const QByteArray bytes = file.readAll();
    TVsGraphics check;
    check.LoadFromBytes(bytes);
    if (check.WriteToBytes() != bytes) {
        state.SkipWithError("the store does not write back byte for byte");
        return;
    }
    state.counters["entries"] = check.Count();
    LoadStore(state, bytes);
}

void BM_BuildRegionDataOfStoreFace(benchmark::State& state) {
    const char* path = std::getenv("SONARI_STORE_FILE");
    QFile file(QString::fromLocal8Bit(path != nullptr ? path : SONARI_MAIN_STORE));
    TVsGraphics graphics;
    if (!file.open(QIODevice::ReadOnly)) {
        state.SkipWithError("no store file");
        return;
    }
    graphics.LoadFromBytes(file.readAll());
    const TVsGraphic* face = graphics.Find("sela-list.bmp");
    if (face == nullptr) {
        state.SkipWithError("no sela-list.bmp in the store");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(BuildRegionData(face->Bitmap(), clFuchsia).Rects().size());
    }
    state.counters["rects"] = double(BuildRegionData(face->Bitmap(), clFuchsia).Rects().size());
}
BENCHMARK(BM_BuildRegionDataOfStoreFace)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadMainStoreFile)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sonari

BENCHMARK_MAIN();
