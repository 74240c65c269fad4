// TMainPlay's utility menu, web links, about box and mini mode: each
// handler forwards to the logic or window that does the work.
#include <QAction>

#include "app/about.h"
#include "app/app_windows.h"
#include "app/main_play.h"
#include "app/mini_mode_windows.h"
#include "app/services.h"
#include "app/utility_menu.h"

namespace sonari {

// Runs as the utility menu opens, so each item's enabled state follows m_utility's Available
// answer at that moment rather than a state fixed at start.
void TMainPlay::UtilityMenuShowing() {
    // Pairs each menu action with the utility item it launches; the click handlers below repeat
    // the same pairing, so a new item needs an entry here and its own handler.
    const std::pair<QAction*, UtilityItem> items[] = {
        {N47, UtilityItem::TextEditor}, {Ping1, UtilityItem::IpListing},
        {N48, UtilityItem::Terminal},   {N49, UtilityItem::SettingsEditor},
        {N51, UtilityItem::PowerOff},   {N52, UtilityItem::Reboot}};
    for (const auto& [action, item] : items)
        action->setEnabled(m_utility->Available(item));
}

void TMainPlay::N47Click() {
    m_utility->Run(UtilityItem::TextEditor);
}
void TMainPlay::Ping1Click() {
    m_utility->Run(UtilityItem::IpListing);
}
void TMainPlay::N48Click() {
    m_utility->Run(UtilityItem::Terminal);
}
void TMainPlay::N49Click() {
    m_utility->Run(UtilityItem::SettingsEditor);
}
void TMainPlay::N51Click() {
    m_utility->Run(UtilityItem::PowerOff);
}
void TMainPlay::N52Click() {
    m_utility->Run(UtilityItem::Reboot);
}
void TMainPlay::SinaBlog1Click() {
    m_utility->OpenWebSite();
}
void TMainPlay::Qzone1Click() {
    m_utility->OpenBlog();
}

// frameGeometry includes the window frame, so the about box places itself beside the main window's
// outer edges rather than its client area.
void TMainPlay::N11Click() {
    m_windows.about->ShowBeside(frameGeometry());
}

void TMainPlay::N80Click() {
    EnterMiniMode(m_windows, m_services.screen->Geometry());
}

void TMainPlay::BackFromMiniMode() {
    LeaveMiniMode(m_windows, m_services.screen->Geometry());
}

}  // namespace sonari
