#pragma once

#include "Toolkit/Shadow.h"

#include <QObject>
#include <QPainterPath>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

namespace tolvo {

// Gives a widget a soft shadow that may extend beyond its own rectangle, as a shadow does. A
// widget cannot paint outside itself, so the shadow is painted on an ancestor (the "surface"),
// by a transparent layer kept below the surface's other children: over the surface's own
// drawing, under everything else. The caster keeps its exact geometry and layouts are
// unaffected. The surface is the nearest ancestor marked with markAsSurface(),
// else the nearest scroll-area viewport (so scrolled-away shadows are clipped with their
// casters), else the window. Widgets between the caster and the surface must not fill their
// background, or they cover the shadow.
//
// The caster owns the DropShadow (it is a child of the caster). Changing the style repaints
// only the shadow's area of the surface.
class DropShadow : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DropShadow)

public:
    // The shape defaults to the caster's rectangle; give a shape function for rounded or round
    // casters (in the caster's coordinates).
    using ShapeFunction = std::function<QPainterPath(const QRectF& casterRect)>;

    DropShadow(QWidget* caster, Shadow shadow, ShapeFunction shape = {});
    ~DropShadow() override;

    const Shadow& shadow() const { return m_shadow; }
    void setShadow(const Shadow& shadow);
    // A shadow part way (`t` 0 to 1) from one look to another, for animated hover and active
    // changes: the two cached shadows cross-fade, so no frame of the animation renders a blur.
    void setTransition(const Shadow& from, const Shadow& to, qreal t);

    QWidget* caster() const { return m_caster; }
    QWidget* surface() const { return m_surface; }

    // Makes `widget` the surface of the shadows cast inside it.
    static void markAsSurface(QWidget* widget);

    // The caster's shape in the surface's coordinates and the area the shadow covers there.
    QPainterPath shapeOnSurface() const;
    QRect areaOnSurface() const;

    // Paints this shadow on its surface; called by the surface's painter.
    void paintOnSurface(QPainter& painter) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void attachToSurface();
    void detachFromSurface();
    void repaintSurface(const QRect& area);

    QWidget* m_caster;
    QPointer<QWidget> m_surface;
    // The caster's ancestors below the surface: their moves move the shadow too.
    std::vector<QPointer<QWidget>> m_chain;
    Shadow m_shadow;
    Shadow m_fadeFrom;
    qreal m_fade = 1; // 1: m_shadow alone
    ShapeFunction m_shape;
    QRect m_lastArea;
};

} // namespace tolvo
