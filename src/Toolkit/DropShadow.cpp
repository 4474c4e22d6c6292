#include "Toolkit/DropShadow.h"

#include "Toolkit/ShadowPainter.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace tolvo {

namespace {

const QString surfaceName = QStringLiteral("tolvo.shadowSurface");
const char* const surfaceMark = "tolvoShadowSurface";

bool isSurface(const QWidget* widget) {
    if (widget->isWindow() || widget->property(surfaceMark).toBool()) {
        return true;
    }
    const QWidget* parent = widget->parentWidget();
    return parent && qobject_cast<const QAbstractScrollArea*>(parent) &&
           static_cast<const QAbstractScrollArea*>(parent)->viewport() == widget;
}

// One per surface widget: lets the surface paint itself, then paints the shadows of its
// shadowed children over that, before Qt paints the children themselves.
class ShadowSurface : public QObject {
public:
    explicit ShadowSurface(QWidget* surface)
        : QObject(surface)
        , m_surface(surface) {
        setObjectName(surfaceName);
        surface->installEventFilter(this);
    }

    static ShadowSurface* of(QWidget* surface, bool create) {
        auto* existing = surface->findChild<QObject*>(surfaceName, Qt::FindDirectChildrenOnly);
        if (existing) {
            return static_cast<ShadowSurface*>(existing);
        }
        return create ? new ShadowSurface(surface) : nullptr;
    }

    void add(DropShadow* shadow) {
        if (std::find(m_casters.begin(), m_casters.end(), shadow) == m_casters.end()) {
            m_casters.push_back(shadow);
        }
    }
    void remove(DropShadow* shadow) {
        m_casters.erase(std::remove(m_casters.begin(), m_casters.end(), shadow), m_casters.end());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_surface || event->type() != QEvent::Paint || m_casters.empty()) {
            return false;
        }
        // QWidget::event is protected, QObject::event public: the surface paints itself here
        // and the shadows go on top of its own drawing.
        static_cast<QObject*>(m_surface)->event(event);
        const auto* paint = static_cast<QPaintEvent*>(event);
        QPainter painter(m_surface);
        painter.setClipRegion(paint->region());
        for (DropShadow* caster : m_casters) {
            caster->paintOnSurface(painter);
        }
        return true;
    }

private:
    QWidget* m_surface;
    std::vector<DropShadow*> m_casters;
};

} // namespace

DropShadow::DropShadow(QWidget* caster, Shadow shadow, ShapeFunction shape)
    : QObject(caster)
    , m_caster(caster)
    , m_shadow(std::move(shadow))
    , m_shape(std::move(shape)) {
    caster->installEventFilter(this);
    attachToSurface();
}

DropShadow::~DropShadow() {
    detachFromSurface();
}

void DropShadow::setShadow(const Shadow& shadow) {
    if (shadow == m_shadow) {
        return;
    }
    const QRect before = areaOnSurface();
    m_shadow = shadow;
    repaintSurface(before.united(areaOnSurface()));
}

void DropShadow::markAsSurface(QWidget* widget) {
    widget->setProperty(surfaceMark, true);
}

QPainterPath DropShadow::shapeOnSurface() const {
    const QRectF local(QPointF(0, 0), QSizeF(m_caster->size()));
    QPainterPath path;
    if (m_shape) {
        path = m_shape(local);
    } else {
        path.addRect(local);
    }
    if (!m_surface) {
        return path;
    }
    return path.translated(QPointF(m_caster->mapTo(m_surface, QPoint(0, 0))));
}

QRect DropShadow::areaOnSurface() const {
    const qreal reach = m_shadow.reach();
    return shapeOnSurface().boundingRect().adjusted(-reach, -reach, reach, reach).toAlignedRect();
}

void DropShadow::paintOnSurface(QPainter& painter) const {
    if (!m_surface || !m_caster->isVisibleTo(m_surface) || !m_shadow.isVisible()) {
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    ShadowPainter::paint(painter, shapeOnSurface(), m_shadow);
    painter.restore();
}

bool DropShadow::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        if (m_surface) {
            repaintSurface(m_lastArea.united(areaOnSurface()));
        }
        break;
    case QEvent::ParentChange:
        // The caster or one of its ancestors moved to another parent: find the surface anew.
        Q_UNUSED(watched);
        detachFromSurface();
        attachToSurface();
        break;
    default:
        break;
    }
    return false;
}

void DropShadow::attachToSurface() {
    for (QWidget* ancestor = m_caster->parentWidget(); ancestor;
         ancestor = ancestor->parentWidget()) {
        if (isSurface(ancestor)) {
            m_surface = ancestor;
            break;
        }
        ancestor->installEventFilter(this);
        m_chain.emplace_back(ancestor);
    }
    if (m_surface) {
        // The surface itself may be put into a larger window later.
        m_surface->installEventFilter(this);
        m_chain.emplace_back(m_surface.data());
        ShadowSurface::of(m_surface, true)->add(this);
        repaintSurface(areaOnSurface());
    } else {
        // Not in a window yet: wait for the ancestor that will be reparented.
        m_chain.clear();
        for (QWidget* ancestor = m_caster->parentWidget(); ancestor;
             ancestor = ancestor->parentWidget()) {
            ancestor->installEventFilter(this);
            m_chain.emplace_back(ancestor);
        }
    }
}

void DropShadow::detachFromSurface() {
    for (const QPointer<QWidget>& ancestor : m_chain) {
        if (ancestor) {
            ancestor->removeEventFilter(this);
        }
    }
    m_chain.clear();
    if (!m_surface) {
        return;
    }
    if (auto* surface = ShadowSurface::of(m_surface, false)) {
        surface->remove(this);
    }
    m_surface->update(m_lastArea);
    m_surface = nullptr;
}

void DropShadow::repaintSurface(const QRect& area) {
    if (m_surface) {
        m_surface->update(area);
        m_lastArea = areaOnSurface();
    }
}

} // namespace tolvo
