/*
 * Keeps the playlist as a two-column table sorted by the collation sort key of each entry's Name,
 * computed once per item. A single add inserts after all equal keys, so ties keep the order of
 * arrival. Bulk adds above kSmallBatch sort the new items and merge them in under a model reset,
 * in the same order as adding them one by one. Both add paths can carry a caller's row through the
 * insertions. Every change emits Changed.
 */
#include "playlist/playlist_model.h"

#include <algorithm>
#include <iterator>
#include <type_traits>

namespace sonari {

namespace {

// Below this many new entries a bulk add inserts one by one: row signals
// keep the view's selection and scroll place, and cost little.
constexpr std::size_t kSmallBatch = 16;

enum Column { kNameColumn = 0, kFolderColumn = 1, kColumnCount = 2 };

}  // namespace

// The collation is case-sensitive and uses the given locale for SortKey.
PlaylistModel::PlaylistModel(const std::string& locale, QObject* parent)
    : QAbstractTableModel(parent), m_collation(Collation::Case::Sensitive, locale) {}

PlaylistModel::~PlaylistModel() = default;

// Returns the first position whose key is greater: with keys a,b,b,c and key b it returns 3, after
// the equal items.
std::size_t PlaylistModel::UpperBound(const std::string& key) const {
    auto it =
        std::upper_bound(m_items.begin(), m_items.end(), key,
                         [](const std::string& k, const auto& item) { return k < item->key; });
    return static_cast<std::size_t>(it - m_items.begin());
}

int PlaylistModel::AddEntry(std::string_view fullPath) {
    auto item = std::make_unique<Item>(Item{SplitFullPath(fullPath), {}});
    item->key = m_collation.SortKey(item->entry.Name);
    const std::size_t at = UpperBound(item->key);
    const int row = static_cast<int>(at);
    beginInsertRows({}, row, row);
    m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(at), std::move(item));
    endInsertRows();
    // Changed is emitted per entry, so a small batch emits it once per path.
    emit Changed();
    return row;
}

int PlaylistModel::AddEntries(const std::vector<std::string>& fullPaths, int trackRow) {
    return AddPaths(fullPaths, trackRow);
}

// Only the bulk path moves strings out of fullPaths; clearing afterwards leaves the vector empty
// in both cases.
int PlaylistModel::AddEntries(std::vector<std::string>&& fullPaths, int trackRow) {
    const int row = AddPaths(fullPaths, trackRow);
    fullPaths.clear();
    return row;
}

template <typename Paths>
int PlaylistModel::AddPaths(Paths& fullPaths, int trackRow) {
    // An empty list emits no signal and returns trackRow unchanged.
    if (fullPaths.empty())
        return trackRow;
    if (fullPaths.size() <= kSmallBatch) {
        for (const auto& path : fullPaths) {
            int row = AddEntry(path);
            // An item inserted at or above the tracked row pushes it down one: a tracked row 5
            // with an insertion at 5 becomes 6.
            if (trackRow >= 0 && row <= trackRow)
                ++trackRow;
        }
        return trackRow;
    }

    std::vector<std::unique_ptr<Item>> added;
    added.reserve(fullPaths.size());
    for (auto& path : fullPaths) {
        auto item = std::make_unique<Item>(Item{SplitFullPath(path), {}});
        item->key = m_collation.SortKey(item->entry.Name);
        added.push_back(std::move(item));
        // Paths is const for the const-reference overload, so a caller's list is swapped out only
        // through the rvalue overload.
        if constexpr (!std::is_const_v<Paths>)
            std::string().swap(path);  // the entry now holds it: never the list twice
    }
    // Stable, and the merge takes old items first on ties: the same order as
    // inserting each after its equals.
    auto byKey = [](const auto& a, const auto& b) { return a->key < b->key; };
    // Stable, so equal keys keep the order the paths were given in.
    std::stable_sort(added.begin(), added.end(), byKey);

    // The tracked item's new place = its old place + new items merged before
    // it (those whose key is strictly less than its key).
    if (trackRow >= 0 && trackRow < Count()) {
        const std::string& key = m_items[static_cast<std::size_t>(trackRow)]->key;
        auto before =
            std::lower_bound(added.begin(), added.end(), key,
                             [](const auto& a, const std::string& k) { return a->key < k; });
        trackRow += static_cast<int>(before - added.begin());
    }

    std::vector<std::unique_ptr<Item>> merged;
    merged.reserve(m_items.size() + added.size());
    // The reset drops the view's selection without a selection signal, and listeners may rely on
    // modelReset to notice it.
    beginResetModel();
    // On ties std::merge takes from the first range, so existing items precede new equal ones,
    // matching UpperBound.
    std::merge(std::make_move_iterator(m_items.begin()), std::make_move_iterator(m_items.end()),
               std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()),
               std::back_inserter(merged), byKey);
    m_items = std::move(merged);
    endResetModel();
    emit Changed();
    return trackRow;
}

void PlaylistModel::RemoveAt(int i) {
    // An index outside the list is ignored and emits nothing.
    if (i < 0 || i >= Count())
        return;
    beginRemoveRows({}, i, i);
    m_items.erase(m_items.begin() + i);
    endRemoveRows();
    emit Changed();
}

void PlaylistModel::Clear() {
    beginResetModel();
    m_items.clear();
    endResetModel();
    emit Changed();
}

int PlaylistModel::IndexOfFullPath(std::string_view fullPath) const {
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        const PlaylistEntry& e = m_items[i]->entry;
        // Compares the two pieces in place, without building FullPath; linear, first match wins.
        // Folder "/a/" and Name "b" match "/a/b".
        if (e.Folder.size() + e.Name.size() == fullPath.size() && fullPath.starts_with(e.Folder) &&
            fullPath.substr(e.Folder.size()) == e.Name)
            return static_cast<int>(i);
    }
    return -1;
}

std::vector<std::string> PlaylistModel::FullPaths() const {
    std::vector<std::string> paths;
    paths.reserve(m_items.size());
    for (const auto& item : m_items)
        paths.push_back(item->entry.FullPath());
    return paths;
}

int PlaylistModel::rowCount(const QModelIndex& parent) const {
    // A flat table: only the invisible root has rows or columns.
    return parent.isValid() ? 0 : Count();
}

int PlaylistModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant PlaylistModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= Count())
        return {};
    const PlaylistEntry& e = EntryAt(index.row());
    const std::string& text = index.column() == kNameColumn ? e.Name : e.Folder;
    // Path bytes are decoded as UTF-8 only for display; invalid sequences appear as replacement
    // characters while the stored bytes stay unchanged.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QVariant PlaylistModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Only horizontal display headers are provided; any other section gets an empty QVariant.
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return {};
    if (section == kNameColumn)
        return QStringLiteral("歌曲名");
    if (section == kFolderColumn)
        return QStringLiteral("路径");
    return {};
}

}  // namespace sonari
