/*
 * Lists every bitmap store with its named pictures and their bit depths, and packs one store into
 * the skin engine's stream format. AllStores draws all the pictures each time it is called.
 * Entries keep their vector order, which is the order StoreStream adds them to the TVsGraphics
 * container before writing it out as bytes.
 */
#include "resources/artgen/store_table.h"

#include "resources/artgen/pictures.h"
#include "skin/vs_graphics.h"

namespace sonari::art {

std::vector<ArtStore> AllStores() {
    // The 320 x 388 list face is drawn once and put in both the playlist store and the lyrics
    // store; the main store gets its own 550 x 667 copy.
    const QImage list = ListFace({320, 388});
    return {
        {"mainplay.store",
         {
             {"vallball_1.bmp", SliderThumb(), 24},
             {"playing_bar.bmp", PlayingBar(), 24},
             {"player1.bmp", SpareFace({263, 143}), 32},
             {"sela-main2.bmp", SpareFace({356, 163}), 32},
             {"sela-main.bmp", MainFace(), 32},
             {"sela-list.bmp", ListFace({550, 667}), 24},
             {"sela-ball.bmp", Ball(), 24},
         }},
        {"playlist.store", {{"sela-list.bmp", list, 32}}},
        {"lrcshow.store", {{"sela-list.bmp", list, 32}}},
        {"minilrc.store",
         {
             {"fantisty.bmp", LyricsStrip(), 32},
             {"minilrc.bmp", LyricsStripLight(), 24},
         }},
        {"miniplay.store",
         {
             {"Prev.bmp", MiniButtonFrames(MiniButton::Previous), 24},
             {"next.bmp", MiniButtonFrames(MiniButton::Next), 24},
             {"Pause.bmp", MiniButtonFrames(MiniButton::Pause), 24},
             {"Play.bmp", MiniButtonFrames(MiniButton::Play), 24},
             {"miniplay.bmp", MiniPanel(), 24},
         }},
    };
}

// A fresh container is filled in entry order, so the written stream lists the pictures exactly as
// the store's vector does.
QByteArray StoreStream(const ArtStore& store) {
    TVsGraphics graphics;
    for (const ArtEntry& e : store.entries) {
        graphics.Add(TVsGraphic(e.name, e.picture, e.bitsPerPixel));
    }
    return graphics.WriteToBytes();
}

}  // namespace sonari::art
