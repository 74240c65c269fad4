#pragma once
// A window's bitmap store and the links through which its users (the
// skinned panels) hear that its content changed.

#include <functional>
#include <vector>

#include "skin/vs_graphics.h"

namespace sonari {

class TVsSharedComponent;

// One subscriber: its callback and the component it is registered with.
// Destroying a link unregisters it.
class TVsChangeLink {
  public:
    using Callback = std::function<void()>;

    TVsChangeLink() = default;
    explicit TVsChangeLink(Callback callback) : m_onChange(std::move(callback)) {}
    ~TVsChangeLink();
    TVsChangeLink(const TVsChangeLink&) = delete;
    TVsChangeLink& operator=(const TVsChangeLink&) = delete;

    void SetOnChange(Callback callback) { m_onChange = std::move(callback); }
    TVsSharedComponent* Sender() const { return m_sender; }

    void Change() const {
        if (m_onChange) {
            m_onChange();
        }
    }

  private:
    friend class TVsSharedComponent;
    Callback m_onChange;
    TVsSharedComponent* m_sender = nullptr;
};

// Keeps its subscribers in order of registration and calls them in that
// order. On destruction it unregisters them from the last to the first.
class TVsSharedComponent {
  public:
    TVsSharedComponent() = default;
    virtual ~TVsSharedComponent();
    TVsSharedComponent(const TVsSharedComponent&) = delete;
    TVsSharedComponent& operator=(const TVsSharedComponent&) = delete;

    // A link registered elsewhere is moved here; registering twice is a no-op.
    void RegisterChanges(TVsChangeLink& link);
    void UnRegisterChanges(TVsChangeLink& link);
    int LinkCount() const { return int(m_links.size()); }

  protected:
    // Calls every registered link in order. A link unregistered by an
    // earlier callback is skipped.
    void NotifyLinks();

  private:
    std::vector<TVsChangeLink*> m_links;
};

class TVsComposer : public TVsSharedComponent {
  public:
    TVsComposer();

    TVsGraphics& Graphics() { return m_graphics; }
    const TVsGraphics& Graphics() const { return m_graphics; }

    // The bitmap named `name` ignoring case; null when no entry matches or
    // the entry is empty.
    QImage FindBitmap(std::string_view name) const;

  private:
    TVsGraphics m_graphics;
};

// Lookup used by the controls: nothing without a composer.
QImage FindGraphic(const TVsComposer* composer, std::string_view name);

}  // namespace sonari
