#pragma once
// TbTag: the tag editor window. Views, edits, writes and removes the ID3v1
// tag of one file: the playlist's selected entry when it opens, or one the
// user opens or types into the path box. The logic is TagEditorModel; this
// window holds the controls and asks the questions.

#include <QString>
#include <QWidget>
#include <string>

#include "tags/tag_editor_model.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace sonari {

class Dialogs;
class TagEditorHost;

class TbTag : public QWidget {
    Q_OBJECT
  public:
    TbTag(TagEditorHost& host, Dialogs& dialogs, QWidget* parent = nullptr);

    // "文件信息": shows the window on the selected entry; while it is open,
    // only brings it to the front (the path and the boxes stay).
    void ShowForSelected();

    // Handlers.
    void FormCreate();
    void FormShow();
    void Button1Click();  // Open
    void Button2Click();  // Read
    void Button3Click();  // Remove tag
    void Button4Click();  // Save

    // Controls.
    QLabel *LTitle, *LArtist, *LAlbum, *LYear, *LComment, *LTrack, *LGenre, *LFilePath;
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7;
    QComboBox* ComboBox1;
    QPushButton *Button1, *Button2, *Button3, *Button4;

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildControls();
    void FillBoxes(const TagBoxes& boxes);
    void ShowGenre();
    TagBoxes Boxes() const;
    // The path box as native bytes: the bytes it was filled with while its
    // text is unchanged, so a name that is not UTF-8 still names its file.
    std::string PathBytes() const;
    void SetPath(const std::string& bytes);
    void Inform(const QString& text);

    TagEditorHost& m_host;
    Dialogs& m_dialogs;
    TagEditorModel m_tag;  // the window's tag while it is open
    std::string m_pathBytes;
    QString m_pathShown;
};

}  // namespace sonari
