/*
 * Constructs the tag window: frameless and titled "tag-id3v1", nothing more.
 */
#include "app/b_tag.h"

namespace sonari {

TbTag::TbTag(QWidget* parent) : QWidget(parent, Qt::FramelessWindowHint) {
    setWindowTitle("tag-id3v1");
}

}  // namespace sonari
