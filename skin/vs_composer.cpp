/*
 * Implements change links between a shared component and its subscribers, and a composer that
 * passes every change of its graphics list on to those links. Links and components unregister from
 * each other on destruction, so whichever is destroyed first removes itself from the other.
 */
#include "skin/vs_composer.h"

#include <algorithm>

namespace sonari {

TVsChangeLink::~TVsChangeLink() {
    if (m_sender != nullptr) {
        m_sender->UnRegisterChanges(*this);
    }
}

TVsSharedComponent::~TVsSharedComponent() {
    while (!m_links.empty()) {
        // UnRegisterChanges erases the last entry on each pass, so the loop ends. It also clears
        // each link's sender, so the link's own destructor does nothing later.
        UnRegisterChanges(*m_links.back());
    }
}

void TVsSharedComponent::RegisterChanges(TVsChangeLink& link) {
    if (link.m_sender == this) {
        return;
    }
    if (link.m_sender != nullptr) {
        // A link has at most one sender, so it is removed from the old one before being added
        // here.
        link.m_sender->UnRegisterChanges(link);
    }
    link.m_sender = this;
    m_links.push_back(&link);
}

void TVsSharedComponent::UnRegisterChanges(TVsChangeLink& link) {
    const auto it = std::find(m_links.begin(), m_links.end(), &link);
    if (it != m_links.end()) {
        m_links.erase(it);
        link.m_sender = nullptr;
    }
}

void TVsSharedComponent::NotifyLinks() {
    // A callback may unregister links (its own or others); work on a copy
    // and skip those no longer registered here.
    const std::vector<TVsChangeLink*> links = m_links;
    for (TVsChangeLink* link : links) {
        if (std::find(m_links.begin(), m_links.end(), link) != m_links.end()) {
            link->Change();
        }
    }
}

TVsComposer::TVsComposer() {
    m_graphics.SetOnChange([this] { NotifyLinks(); });
}

QImage TVsComposer::FindBitmap(std::string_view name) const {
    const TVsGraphic* graphic = m_graphics.Find(name);
    return graphic == nullptr ? QImage() : graphic->Bitmap();
}

QImage FindGraphic(const TVsComposer* composer, std::string_view name) {
    return composer == nullptr ? QImage() : composer->FindBitmap(name);
}

}  // namespace sonari
