#pragma once

#include "Toolkit/Shadow.h"

#include <QObject>
#include <QPainterPath>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace tolvo {

// Gives a widget a soft shadow that may extend beyond its own rectangle, as a shadow does. A
// widget cannot paint outside itself, so the shadow is painted on the widget's parent (the
// "surface") after the parent's own paint and before the children: the caster keeps its exact
// geometry and layouts are unaffected. Keep some room around shadowed widgets in the parent,
// since the parent's edge clips the shadow.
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

    QWidget* caster() const { return m_caster; }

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
    Shadow m_shadow;
    ShapeFunction m_shape;
    QRect m_lastArea;
};

} // namespace tolvo
