#include "tags/b_tag.h"

#include "tags/tag_editor_host.h"

namespace sonari {

TbTag::TbTag(TagEditorHost& host, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint), m_host(host) {
    setWindowTitle("tag-id3v1");
}

}  // namespace sonari
