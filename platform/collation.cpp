// Collation through ICU, the library Qt's own collator sits on here. ICU
// carries its own locale data, so any locale name works whether or not the
// system has generated it. Strength: tertiary for the playlist (letter case
// matters, lower before upper, digits compared one by one), secondary for
// names (case ignored). Texts are converted to UTF-16 with U+FFFD for broken
// bytes, the same way for Compare and SortKey so their orders agree.
#include "platform/collation.h"

#include <unicode/ucol.h>
#include <unicode/uloc.h>
#include <unicode/ustring.h>

#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace sonari {

namespace {

// Longest text collated; longer texts are compared on this prefix. Paths and
// names are far shorter.
constexpr std::size_t kMaxTextBytes = std::size_t{64} * 1024;

std::u16string ToUtf16(std::string_view text) {
    if (text.size() > kMaxTextBytes)
        text = text.substr(0, kMaxTextBytes);
    std::u16string out(text.size(), u'\0');  // UTF-16 never needs more units than UTF-8 bytes
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8WithSub(reinterpret_cast<UChar*>(out.data()), static_cast<int32_t>(out.size()),
                         &length, text.data(), static_cast<int32_t>(text.size()), 0xFFFD, nullptr,
                         &status);
    if (U_FAILURE(status))
        return {};
    out.resize(static_cast<std::size_t>(length));
    return out;
}

// The user's locale as ICU names it, from the usual environment variables.
std::string UserLocale() {
    for (const char* var : {"LC_ALL", "LC_COLLATE", "LANG"}) {
        const char* v = std::getenv(var);
        if (v && *v) {
            std::string name(v);
            name = name.substr(0, name.find_first_of(".@"));
            // The C locale has no collation of its own; ICU's root order is
            // the neutral one (not byte order, which puts B before a).
            if (name == "C" || name == "POSIX")
                return "root";
            return name;
        }
    }
    return uloc_getDefault();
}

}  // namespace

struct Collation::Impl {
    UCollator* collator = nullptr;
    ~Impl() {
        if (collator)
            ucol_close(collator);
    }
};

Collation::Collation(Case c, const std::string& locale) : m_impl(std::make_unique<Impl>()) {
    const std::string name = locale.empty() ? UserLocale() : locale;
    UErrorCode status = U_ZERO_ERROR;
    m_impl->collator = ucol_open(name.c_str(), &status);
    if (U_FAILURE(status)) {
        throw std::runtime_error("cannot open the collation of locale " + name + ": " +
                                 u_errorName(status));
    }
    ucol_setStrength(m_impl->collator, c == Case::Sensitive ? UCOL_TERTIARY : UCOL_SECONDARY);
}

Collation::~Collation() = default;

int Collation::Compare(std::string_view a, std::string_view b) const {
    const std::u16string ua = ToUtf16(a);
    const std::u16string ub = ToUtf16(b);
    UCollationResult r =
        ucol_strcoll(m_impl->collator, reinterpret_cast<const UChar*>(ua.data()),
                     static_cast<int32_t>(ua.size()), reinterpret_cast<const UChar*>(ub.data()),
                     static_cast<int32_t>(ub.size()));
    return r == UCOL_LESS ? -1 : (r == UCOL_GREATER ? 1 : 0);
}

std::string Collation::SortKey(std::string_view text) const {
    const std::u16string u = ToUtf16(text);
    const auto* src = reinterpret_cast<const UChar*>(u.data());
    const auto len = static_cast<int32_t>(u.size());
    std::string key(u.size() * 4 + 16, '\0');
    int32_t need =
        ucol_getSortKey(m_impl->collator, src, len, reinterpret_cast<uint8_t*>(key.data()),
                        static_cast<int32_t>(key.size()));
    if (need > static_cast<int32_t>(key.size())) {
        key.resize(static_cast<std::size_t>(need));
        need = ucol_getSortKey(m_impl->collator, src, len, reinterpret_cast<uint8_t*>(key.data()),
                               need);
    }
    // ICU ends the key with a zero byte and has none inside it, so without
    // that byte memcmp-then-length order equals strcmp order of the keys.
    key.resize(need > 0 ? static_cast<std::size_t>(need - 1) : 0);
    return key;
}

int CompareTextIgnoreCase(std::string_view a, std::string_view b) {
    // One collator per thread: opening one costs far more than a comparison.
    thread_local Collation names(Collation::Case::Insensitive);
    return names.Compare(a, b);
}

}  // namespace sonari
