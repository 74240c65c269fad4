// Code page 936 through glibc's iconv. Decoding runs GB18030 (GBK's superset)
// and re-synchronises byte by byte on anything it cannot read; encoding runs
// CP936 (Windows' GBK, with the euro sign at 0x80) and writes '?' for each
// character it cannot hold. Descriptors are kept per thread: the displays
// measure texts several times a second.
#include "platform/codepage.h"

#include <iconv.h>
#include <algorithm>
#include <cerrno>
#include <stdexcept>

namespace sonari {

namespace {

constexpr char kReplacementUtf8[] = "\xEF\xBF\xBD";  // U+FFFD
constexpr char kEuroUtf8[] = "\xE2\x82\xAC";         // U+20AC
constexpr std::size_t kInputWindow = 4096;

class Converter {
  public:
    Converter(const char* to, const char* from) : m_cd(iconv_open(to, from)) {
        if (m_cd == reinterpret_cast<iconv_t>(-1)) {
            throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
        }
    }
    ~Converter() { iconv_close(m_cd); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts as much of `in` as it can, appending to `out`. Returns the
    // errno that stopped it (0 when all input was consumed).
    int Run(std::string_view& in, std::string& out) {
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        char buffer[1024];
        while (!in.empty()) {
            // Input goes in windows of bounded size: a sanitizer checks the
            // whole range handed to iconv on every call, which made a long
            // text with many unreadable bytes quadratic under the checks.
            const std::size_t window = std::min(in.size(), kInputWindow);
            const bool more = window < in.size();
            char* src = const_cast<char*>(in.data());
            std::size_t srcLeft = window;
            char* dst = buffer;
            std::size_t dstLeft = sizeof buffer;
            std::size_t r = iconv(m_cd, &src, &srcLeft, &dst, &dstLeft);
            int err = r == static_cast<std::size_t>(-1) ? errno : 0;
            out.append(buffer, static_cast<std::size_t>(dst - buffer));
            in.remove_prefix(window - srcLeft);
            // A sequence cut by the window's end goes on in the next one.
            if (err == EINVAL && more)
                continue;
            if (err != 0 && err != E2BIG)
                return err;
        }
        return 0;
    }

  private:
    iconv_t m_cd;
};

Converter& Decoder() {
    thread_local Converter c("UTF-8", "GB18030");
    return c;
}

Converter& Encoder() {
    thread_local Converter c("CP936", "UTF-8");
    return c;
}

// Length of the UTF-8 sequence that starts with `lead` (1 for a stray byte).
std::size_t Utf8SequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    if (lead >= 0xE0)
        return lead <= 0xEF ? 3 : 1;
    if (lead >= 0xC2)
        return 2;
    return 1;
}

}  // namespace

std::string Cp936ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 3 / 2);
    Converter& dec = Decoder();
    while (!bytes.empty()) {
        if (dec.Run(bytes, out) == 0)
            break;
        // Stopped at an unreadable or cut-off sequence: replace one byte and
        // go on with the next, so a stray byte never swallows its neighbour.
        // GB18030 has no 0x80; code page 936 puts the euro sign there.
        out += static_cast<unsigned char>(bytes.front()) == 0x80 ? kEuroUtf8 : kReplacementUtf8;
        bytes.remove_prefix(1);
    }
    return out;
}

std::string Utf8ToCp936(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    Converter& enc = Encoder();
    while (!utf8.empty()) {
        if (enc.Run(utf8, out) == 0)
            break;
        // One '?' per character GBK cannot hold (or per broken sequence).
        out += '?';
        // A broken sequence counts once: its lead and the continuation bytes
        // that follow it.
        const std::size_t len = Utf8SequenceLength(static_cast<unsigned char>(utf8.front()));
        std::size_t skip = 1;
        while (skip < len && skip < utf8.size() &&
               (static_cast<unsigned char>(utf8[skip]) & 0xC0) == 0x80) {
            ++skip;
        }
        utf8.remove_prefix(skip);
    }
    return out;
}

std::optional<std::string> Utf8ToCp936Exact(std::string_view utf8, std::string* refused) {
    std::string out;
    out.reserve(utf8.size());
    if (Encoder().Run(utf8, out) == 0)
        return out;
    if (refused) {
        const std::size_t len = Utf8SequenceLength(static_cast<unsigned char>(utf8.front()));
        *refused = std::string(utf8.substr(0, len));
    }
    return std::nullopt;
}

std::size_t Cp936Length(std::string_view utf8) {
    // Pure ASCII, the common case of the displays, needs no conversion.
    bool ascii = true;
    for (char ch : utf8) {
        if (static_cast<unsigned char>(ch) >= 0x80) {
            ascii = false;
            break;
        }
    }
    return ascii ? utf8.size() : Utf8ToCp936(utf8).size();
}

std::string TruncateCp936(std::string_view bytes, std::size_t max_bytes) {
    auto at = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t len = 1;
        unsigned char lead = at(pos);
        if (lead >= 0x81 && lead <= 0xFE && pos + 1 < bytes.size()) {
            unsigned char second = at(pos + 1);
            if (second >= 0x40 && second <= 0xFE && second != 0x7F) {
                len = 2;
            } else if (second >= 0x30 && second <= 0x39 && pos + 3 < bytes.size() &&
                       at(pos + 2) >= 0x81 && at(pos + 2) <= 0xFE && at(pos + 3) >= 0x30 &&
                       at(pos + 3) <= 0x39) {
                len = 4;  // GB18030 four-byte sequence
            }
        }
        if (pos + len > max_bytes)
            break;
        pos += len;
    }
    return std::string(bytes.substr(0, pos));
}

bool IsValidUtf8(std::string_view bytes) {
    std::size_t i = 0;
    const std::size_t n = bytes.size();
    auto at = [&](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
    while (i < n) {
        unsigned char c = at(i);
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t len = Utf8SequenceLength(c);
        if (len == 1 || i + len > n)
            return false;
        // Second-byte ranges exclude overlong forms, surrogates and values
        // above U+10FFFF.
        unsigned char lo = 0x80, hi = 0xBF;
        if (c == 0xE0)
            lo = 0xA0;
        if (c == 0xED)
            hi = 0x9F;
        if (c == 0xF0)
            lo = 0x90;
        if (c == 0xF4)
            hi = 0x8F;
        if (at(i + 1) < lo || at(i + 1) > hi)
            return false;
        for (std::size_t k = 2; k < len; ++k) {
            if (at(i + k) < 0x80 || at(i + k) > 0xBF)
                return false;
        }
        i += len;
    }
    return true;
}

std::string DecodeCp936OrUtf8(std::string_view bytes) {
    return IsValidUtf8(bytes) ? std::string(bytes) : Cp936ToUtf8(bytes);
}

}  // namespace sonari
