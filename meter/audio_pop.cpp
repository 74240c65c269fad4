/*
 * Builds a meter's popup menu and connects each item's triggered signal to a lambda that calls a
 * setter on the meter, held by reference, so the meter must outlive this object. Shape, width,
 * spacing and colour items sit in exclusive QActionGroups, so Qt keeps one checked in each; the
 * two style items share no group. The starting check marks are set on the menu only; the
 * constructor calls nothing on the meter.
 */
#include "meter/audio_pop.h"

#include <QActionGroup>
#include <QMenu>

#include "meter/sky_audio_meter.h"

namespace sonari {

TAudioPop::TAudioPop(TSkyAudioMeter& meter, std::function<void()> openFullScreen, QWidget* parent)
    : QObject(parent), m_meter(meter) {
    // The menu is a child of `parent`, not of this object.
    AudioPop = new QMenu(parent);
    // Makes a checkable item and, when a group is given, adds it to that exclusive group.
    auto item = [](QMenu* menu, const char* caption, bool checked, QActionGroup* group) {
        QAction* action = menu->addAction(QString::fromUtf8(caption));
        action->setCheckable(true);
        action->setChecked(checked);
        if (group)
            group->addAction(action);
        return action;
    };

    N37 = item(AudioPop, "频谱分析", true, nullptr);
    N38 = item(AudioPop, "示波显示", false, nullptr);
    connect(N37, &QAction::triggered, this, [this] { ShowStyle(TSkyAMStyle::smsSpectrum); });
    connect(N38, &QAction::triggered, this, [this] { ShowStyle(TSkyAMStyle::smsOscillograph); });
    AudioPop->addSeparator();

    QMenu* shape = AudioPop->addMenu("形状");
    N40 = shape->menuAction();
    auto* shapes = new QActionGroup(this);
    N41 = item(shape, "条纹", false, shapes);
    N42 = item(shape, "线型", false, shapes);
    N43 = item(shape, "点型", true, shapes);
    const std::pair<QAction*, TSkyWaveMode> modes[] = {
        {N41, TSkyWaveMode::svmNubby}, {N42, TSkyWaveMode::svmLine}, {N43, TSkyWaveMode::svmDot}};
    for (const auto& [action, mode] : modes)
        connect(action, &QAction::triggered, this, [this, m = mode] { m_meter.SetWaveMode(m); });

    QMenu* widths = AudioPop->addMenu("底宽");
    N67 = widths->menuAction();
    auto* widthGroup = new QActionGroup(this);
    // Addresses of the named fields, so the loop stores the item for width 1 in N110 through width
    // 6 in N68; width 2 starts checked.
    QAction** widthItems[] = {&N110, &N210, &N310, &N410, &N510, &N68};
    for (int w = 1; w <= 6; ++w) {
        QAction* action = item(widths, QByteArray::number(w).constData(), w == 2, widthGroup);
        *widthItems[w - 1] = action;
        connect(action, &QAction::triggered, this, [this, w] { m_meter.SetFreqWidth(w); });
    }

    QMenu* spaces = AudioPop->addMenu("间隔");
    N69 = spaces->menuAction();
    auto* spaceGroup = new QActionGroup(this);
    QAction** spaceItems[] = {&N111, &N211, &N311};
    for (int s = 1; s <= 3; ++s) {
        QAction* action = item(spaces, QByteArray::number(s).constData(), s == 1, spaceGroup);
        *spaceItems[s - 1] = action;
        connect(action, &QAction::triggered, this, [this, s] { m_meter.SetFreqSpace(s); });
    }

    QMenu* colours = AudioPop->addMenu("颜色");
    N15 = colours->menuAction();
    auto* colourGroup = new QActionGroup(this);
    N22 = item(colours, "深海绿", true, colourGroup);
    N72 = item(colours, "柚橙色", false, colourGroup);
    N73 = item(colours, "粉粉色", false, colourGroup);
    const std::pair<QAction*, QRgb> tints[] = {
        {N22, qRgb(157, 238, 164)}, {N72, qRgb(255, 128, 0)}, {N73, qRgb(243, 167, 219)}};
    for (const auto& [action, tint] : tints)
        connect(action, &QAction::triggered, this, [this, c = tint] { m_meter.SetForeColor(c); });

    AudioPop->addSeparator();
    N34 = AudioPop->addAction("全屏显示");
    // The callback is moved into the lambda; an empty one makes the item do nothing.
    connect(N34, &QAction::triggered, this, [open = std::move(openFullScreen)] {
        if (open)
            open();
    });
}

TAudioPop::~TAudioPop() = default;

// The style items share no group, so both marks are set here before the meter gets the style.
void TAudioPop::ShowStyle(TSkyAMStyle style) {
    N37->setChecked(style == TSkyAMStyle::smsSpectrum);
    N38->setChecked(style == TSkyAMStyle::smsOscillograph);
    m_meter.SetAMStyle(style);
}

// Any style other than spectrum switches to spectrum; only spectrum switches to the oscillograph.
void TAudioPop::ToggleStyle() {
    ShowStyle(m_meter.AMStyle() == TSkyAMStyle::smsSpectrum ? TSkyAMStyle::smsOscillograph
                                                            : TSkyAMStyle::smsSpectrum);
}

}  // namespace sonari
