#pragma once
// TbTag: The tag editor window. A hidden shell until its own
// behaviour is built: created once at start, never shown yet.

#include <QWidget>

namespace sonari {

class TagEditorHost;

class TbTag : public QWidget {
    Q_OBJECT
  public:
    explicit TbTag(TagEditorHost& host, QWidget* parent = nullptr);

  private:
    TagEditorHost& m_host;
};

}  // namespace sonari
