#pragma once
// The rows of the lyrics window's list: row i stands for entry i of the
// model, always. Column 0 ("one") stays empty; column 1 ("歌词秀") shows the
// entry's lyric, centred. Rows are made on demand, so a model of any size
// costs nothing to show.

#include <QAbstractTableModel>

#include "lyrics/lyrics_model.h"

namespace sonari {

class LyricsRows : public QAbstractTableModel {
    Q_OBJECT
  public:
    using QAbstractTableModel::QAbstractTableModel;

    // Shows `model` (nullptr: no rows). The model outlives its showing.
    void Show(const LyricsModel* model);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    const LyricsModel* m_model = nullptr;
};

}  // namespace sonari
