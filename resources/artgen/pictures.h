#pragma once
// Every picture of the windows' bitmap stores, drawn with code. Each
// function returns an opaque picture of the exact size its store entry has;
// the layout positions they draw under live next to the drawing code.

#include <QImage>
#include <QSize>

namespace sonari::art {

// Main window.
QImage MainFace();             // "sela-main.bmp", 320 x 136
QImage SpareFace(QSize size);  // alternative faces nobody shows
QImage SliderThumb();          // "vallball_1.bmp": enabled | disabled thumb
QImage PlayingBar();           // "playing_bar.bmp", 57 x 14
QImage Ball();                 // "sela-ball.bmp", 21 x 23

// Playlist and lyrics windows; also the main store's large copy.
QImage ListFace(QSize size);  // "sela-list.bmp"

// Desktop lyrics strip: see-through outside its rounded bar.
QImage LyricsStrip();       // "fantisty.bmp", 387 x 36
QImage LyricsStripLight();  // "minilrc.bmp", 387 x 36

// Mini player.
enum class MiniButton { Previous, Next, Pause, Play };
QImage MiniPanel();                         // "miniplay.bmp", 316 x 44
QImage MiniButtonFrames(MiniButton which);  // normal | highlighted

// About box background, 729 x 425 (the box shows its top-left 480 x 300).
QImage AboutPicture();

// Application icon, transparent outside its rounded square.
QImage AppIcon(int size);

}  // namespace sonari::art
