#pragma once
// Common base of the controls that sit on a skinned panel and draw over its
// pixels. They are transparent child widgets: Qt composes them over the
// panel in its back buffer, so a state change repaints only the control over
// the panel's pixels, without flicker.

#include <QCursor>
#include <QImage>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

namespace sonari {

class TVsComposer;
class TVsSkin;

class TVsSkinGraphicControl : public QWidget {
    Q_OBJECT

  public:
    // Called with the button and the point (control coordinates) on every
    // button press, before the control's own handling.
    using MouseDownHandler = std::function<void(Qt::MouseButton, QPoint)>;

    // Throws std::runtime_error("Control needs to be placed on a TVsSkin
    // component.") unless `parent` is a TVsSkin.
    explicit TVsSkinGraphicControl(QWidget* parent);

    TVsSkin* Skin() const;

    // When on, the control's cursor shows only over its active part.
    bool CursorTracking() const { return m_cursorTracking; }
    void SetCursorTracking(bool on);
    // The control's own cursor (the default arrow until set).
    void SetControlCursor(const QCursor& cursor);

    const MouseDownHandler& OnMouseDown() const { return m_onMouseDown; }
    void SetOnMouseDown(MouseDownHandler handler) { m_onMouseDown = std::move(handler); }

    // Places the control; the control's size rule decides its final size.
    void SetBounds(int left, int top, int width, int height);

    // Repaints the control alone, unless the redraw lock is held or the
    // panel is loading.
    void Redraw();
    void LockRedraw() { ++m_redrawLock; }
    void UnlockRedraw();

    // Looks the control's bitmap up again; `resetClip` sets the clip
    // rectangle to the whole bitmap.
    virtual void GraphicChanged(bool resetClip);
    // Applies the size rule to the current bounds; repaints on a change.
    virtual void AdjustBounds();

  protected:
    // The size the control takes when `asked` is asked for.
    virtual QSize ConstrainSize(QSize asked) const { return asked; }
    // The bitmap `name` in the panel's store, or null.
    QImage FindBitmap(const QString& name) const;
    bool Loading() const;
    // Shows the control cursor (over the active part) or the default one.
    void ShowTrackingCursor(bool overActivePart);

    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    void ApplyCursor();

    bool m_cursorTracking = false;
    std::optional<QCursor> m_controlCursor;
    MouseDownHandler m_onMouseDown;
    int m_redrawLock = 0;
};

}  // namespace sonari
