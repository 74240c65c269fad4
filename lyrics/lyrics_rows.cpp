/*
 * Presents a LyricsModel it does not own as a two-column table for the lyrics list. Show swaps the
 * pointer inside a model reset, and data serves text only from column 1.
 */
#include "lyrics/lyrics_rows.h"

namespace sonari {

void LyricsRows::Show(const LyricsModel* model) {
    // The reset makes attached views drop every cached row before the pointer changes.
    beginResetModel();
    m_model = model;
    endResetModel();
}

int LyricsRows::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || !m_model)
        return 0;
    return static_cast<int>(m_model->entries.size());
}

int LyricsRows::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 2;
}

QVariant LyricsRows::data(const QModelIndex& index, int role) const {
    // Column 0 returns no data for any role, so it stays blank.
    if (!m_model || !index.isValid() || index.column() != 1)
        return {};
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    if (role != Qt::DisplayRole)
        return {};
    const std::string_view text =
        DisplayText(m_model->entries[static_cast<std::size_t>(index.row())]);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QVariant LyricsRows::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::DisplayRole)
        return section == 0 ? QStringLiteral("one") : QStringLiteral("歌词秀");
    if (role == Qt::TextAlignmentRole && section == 1)
        return int(Qt::AlignCenter);
    return {};
}

}  // namespace sonari
