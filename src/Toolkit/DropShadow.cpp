#include "Toolkit/DropShadow.h"

#include "Toolkit/ShadowPainter.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace tolvo {

namespace {

const QString layerName = QStringLiteral("tolvo.shadowLayer");
const char* const surfaceMark = "tolvoShadowSurface";

bool isSurface(const QWidget* widget) {
    if (widget->isWindow() || widget->property(surfaceMark).toBool()) {
        return true;
    }
    const QWidget* parent = widget->parentWidget();
    return parent && qobject_cast<const QAbstractScrollArea*>(parent) &&
           static_cast<const QAbstractScrollArea*>(parent)->viewport() == widget;
}

// One per surface: a transparent child covering the surface, kept below its siblings, so Qt
// paints it after the surface's own drawing and before every other child. It draws the shadows
// of all casters on that surface and takes no input.
class ShadowLayer : public QWidget {
public:
    explicit ShadowLayer(QWidget* surface)
        : QWidget(surface) {
        setObjectName(layerName);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(surface->rect());
        lower();
        surface->installEventFilter(this);
        show();
    }

    static ShadowLayer* of(QWidget* surface, bool create) {
        auto* existing = surface->findChild<QWidget*>(layerName, Qt::FindDirectChildrenOnly);
        if (existing) {
            return static_cast<ShadowLayer*>(existing);
        }
        return create ? new ShadowLayer(surface) : nullptr;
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
        if (watched == parent() && event->type() == QEvent::Resize) {
            setGeometry(parentWidget()->rect());
        }
        return false;
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        for (DropShadow* caster : m_casters) {
            caster->paintOnSurface(painter);
        }
    }

private:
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
    setTransition(shadow, shadow, 1);
}

void DropShadow::setTransition(const Shadow& from, const Shadow& to, qreal t) {
    t = std::clamp<qreal>(t, 0, 1);
    if (t >= 1 || from == to) {
        t = 1;
    }
    if (to == m_shadow && t == m_fade && (t == 1 || from == m_fadeFrom)) {
        return;
    }
    const QRect before = areaOnSurface();
    m_shadow = to;
    m_fadeFrom = from;
    m_fade = t;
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
    const qreal reach =
        m_fade < 1 ? std::max(m_shadow.reach(), m_fadeFrom.reach()) : m_shadow.reach();
    return shapeOnSurface().boundingRect().adjusted(-reach, -reach, reach, reach).toAlignedRect();
}

void DropShadow::paintOnSurface(QPainter& painter) const {
    if (!m_surface || !m_caster->isVisibleTo(m_surface)) {
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath shape = shapeOnSurface();
    const qreal opacity = painter.opacity();
    if (m_fade < 1) {
        painter.setOpacity(opacity * (1 - m_fade));
        ShadowPainter::paint(painter, shape, m_fadeFrom);
    }
    painter.setOpacity(opacity * m_fade);
    ShadowPainter::paint(painter, shape, m_shadow);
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
        ShadowLayer::of(m_surface, true)->add(this);
        repaintSurface(areaOnSurface());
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
    if (auto* layer = ShadowLayer::of(m_surface, false)) {
        layer->remove(this);
        layer->update(m_lastArea);
    }
    m_surface = nullptr;
}

void DropShadow::repaintSurface(const QRect& area) {
    if (m_surface) {
        if (auto* layer = ShadowLayer::of(m_surface, false)) {
            layer->update(area);
        }
        m_lastArea = areaOnSurface();
    }
}

} // namespace tolvo
