#pragma once
// The playlist: entries kept sorted by Name with the user's case-sensitive
// collation (not numeric-aware: 10.mp3 before 2.mp3). Folder plays no part in
// the order; entries with equal names keep the order they were added in.
//
// Each entry caches its collation sort key, so an insertion is a binary
// search over memcmp-ordered keys, and a bulk add sorts the new entries and
// merges them in one pass.
//
// It is the model of the playlist window's list view: column 0 "歌曲名"
// (Name), column 1 "路径" (Folder), shown decoded as UTF-8 (broken bytes
// appear replaced; the stored bytes never change). Selection is the view's.

#include <QAbstractTableModel>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/collation.h"
#include "playlist/playlist_entry.h"

namespace sonari {

class PlaylistModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    // `locale` as for Collation; empty takes the user's.
    explicit PlaylistModel(const std::string& locale = {}, QObject* parent = nullptr);
    ~PlaylistModel() override;

    int Count() const { return static_cast<int>(m_items.size()); }
    // 0 <= i < Count().
    const PlaylistEntry& EntryAt(int i) const {
        return m_items[static_cast<std::size_t>(i)]->entry;
    }

    // Splits the path (SplitFullPath), inserts the entry at its sorted place
    // (after entries of equal Name) and returns its position. No existence,
    // extension or duplicate check.
    int AddEntry(std::string_view fullPath);

    // The same result as AddEntry for each path in order, for long lists: one
    // sort and merge, and one model reset (a handful of paths go in one by
    // one so the view keeps its selection). Returns where the entry at
    // `trackRow` before the call stands afterwards (-1 for -1), so the window
    // can keep its current entry.
    int AddEntries(const std::vector<std::string>& fullPaths, int trackRow = -1);
    // The same, giving each path back to the heap once its entry is made, so
    // a long list is not held twice; `fullPaths` ends up empty.
    int AddEntries(std::vector<std::string>&& fullPaths, int trackRow = -1);

    // 0 <= i < Count().
    void RemoveAt(int i);
    void Clear();

    // First position whose FullPath equals `fullPath` byte for byte, or -1.
    int IndexOfFullPath(std::string_view fullPath) const;

    // Every FullPath in list order (what the saved list writes).
    std::vector<std::string> FullPaths() const;

    // QAbstractTableModel
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

  signals:
    // After every change of the list (the window's save timer listens).
    void Changed();

  private:
    struct Item {
        PlaylistEntry entry;
        std::string key;  // m_collation.SortKey(entry.Name)
    };

    // AddEntries; paths not const are emptied once their entries are made.
    template <typename Paths>
    int AddPaths(Paths& fullPaths, int trackRow);
    // Position after the last item whose key is <= `key`.
    std::size_t UpperBound(const std::string& key) const;

    Collation m_collation;
    // Held by pointer so an insertion shifts pointers, not strings.
    std::vector<std::unique_ptr<Item>> m_items;
};

}  // namespace sonari
