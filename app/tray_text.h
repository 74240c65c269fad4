#pragma once
// Length rules of the tray icon's texts, measured in code page 936 bytes
// because the tray's fields are fixed byte arrays there.

#include <QString>

namespace sonari {

inline constexpr int kBalloonTitleBytes = 63;
inline constexpr int kBalloonTextBytes = 127;
inline constexpr int kTipLimitBytes = 64;

// Cuts `text` to at most `maxBytes` code-page-936 bytes without splitting a
// character.
QString CutToCp936Bytes(const QString& text, int maxBytes);

// The tip changes only to a text shorter than 64 bytes that differs.
bool ShouldChangeTip(const QString& newTip, const QString& currentTip);

}  // namespace sonari
