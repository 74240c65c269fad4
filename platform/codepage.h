#pragma once
// Code page 936 (GBK) at the boundaries where a format fixes it: ID3v1 text,
// LRC files, the lyrics server, and the byte-length rules of the displays.
// Decoding uses GB18030, GBK's superset, so nothing valid is lost.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace sonari {

// GBK bytes -> UTF-8. Undecodable bytes become U+FFFD.
std::string Cp936ToUtf8(std::string_view bytes);

// UTF-8 -> GBK bytes. Characters GBK cannot hold become '?'.
std::string Utf8ToCp936(std::string_view utf8);

// UTF-8 -> GBK bytes where nothing may be lost: nothing when a character has
// no GBK form (or the UTF-8 is broken); `refused` then receives that
// character (or the broken bytes).
std::optional<std::string> Utf8ToCp936Exact(std::string_view utf8, std::string* refused = nullptr);

// Length in bytes of `utf8` once encoded as code page 936.
std::size_t Cp936Length(std::string_view utf8);

// Cuts GBK `bytes` to at most `max_bytes` without splitting a double-byte
// character.
std::string TruncateCp936(std::string_view bytes, std::size_t max_bytes);

// True when `bytes` is well-formed UTF-8.
bool IsValidUtf8(std::string_view bytes);

// Text of a legacy 8-bit field (ID3v1 tags): UTF-8 when the bytes are
// well-formed UTF-8 (Linux taggers often write it there), code page 936
// otherwise. Pure ASCII reads the same either way.
std::string DecodeCp936OrUtf8(std::string_view bytes);

}  // namespace sonari
