/*
 * Registers Qt font substitutions so each Windows family name the windows ask for falls back first
 * to its Windows face, then to two common CJK faces; Consolas and MS Sans Serif map to DejaVu
 * faces.
 */
#include "app/font_substitutions.h"

#include <QFont>
#include <QStringList>

namespace sonari {

void RegisterFontSubstitutions() {
    const QStringList cjk = {"WenQuanYi Micro Hei", "Noto Sans CJK SC"};
    QFont::insertSubstitutions("微软雅黑", QStringList{"Microsoft YaHei"} + cjk);
    QFont::insertSubstitutions("宋体", QStringList{"SimSun"} + cjk);
    QFont::insertSubstitutions("楷体", QStringList{"KaiTi"} + cjk);
    QFont::insertSubstitutions("幼圆", QStringList{"YouYuan"} + cjk);
    QFont::insertSubstitutions("Consolas", {"DejaVu Sans Mono"});
    QFont::insertSubstitutions("MS Sans Serif", {"DejaVu Sans"});
}

}  // namespace sonari
