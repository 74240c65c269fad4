#pragma once
// Locale-aware string comparison: the playlist's sort order (case-sensitive)
// and bitmap-name lookup (case-insensitive).

#include <memory>
#include <string>
#include <string_view>

namespace sonari {

class Collation {
  public:
    enum class Case { Sensitive, Insensitive };

    // `locale` is a name like "en_US" or "zh_CN"; empty takes the user's.
    explicit Collation(Case c = Case::Sensitive, const std::string& locale = {});
    ~Collation();
    Collation(const Collation&) = delete;
    Collation& operator=(const Collation&) = delete;

    // <0, 0, >0 like strcmp. Texts are UTF-8.
    int Compare(std::string_view a, std::string_view b) const;

    // A key whose byte order (memcmp) equals Compare's order, for sorting
    // many entries without re-collating each comparison.
    std::string SortKey(std::string_view text) const;

  private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

// Case-insensitive comparison of the user's locale (bitmap names).
int CompareTextIgnoreCase(std::string_view a, std::string_view b);

}  // namespace sonari
