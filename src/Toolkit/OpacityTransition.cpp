#include "Toolkit/OpacityTransition.h"

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QWidget>

namespace tolvo {

namespace {

const char* const fadeName = "tolvo.opacityTransition";

QPropertyAnimation* runningFade(QWidget* widget) {
    return widget->findChild<QPropertyAnimation*>(QLatin1String(fadeName),
                                                  Qt::FindDirectChildrenOnly);
}

qreal currentOpacity(QWidget* widget) {
    if (auto* effect = qobject_cast<QGraphicsOpacityEffect*>(widget->graphicsEffect())) {
        return effect->opacity();
    }
    return widget->isHidden() ? 0.0 : 1.0;
}

void endFade(QWidget* widget) {
    if (auto* fade = runningFade(widget)) {
        fade->stop();
        delete fade;
    }
    if (qobject_cast<QGraphicsOpacityEffect*>(widget->graphicsEffect())) {
        widget->setGraphicsEffect(nullptr);
    }
}

void fade(QWidget* widget, bool appear, const Animation& animation) {
    const qreal from = currentOpacity(widget);
    endFade(widget);
    if (animation.durationMs() <= 0) {
        widget->setVisible(appear);
        return;
    }
    auto* effect = new QGraphicsOpacityEffect(widget);
    effect->setOpacity(from);
    widget->setGraphicsEffect(effect);
    if (appear) {
        widget->show();
    }

    auto* run = new QPropertyAnimation(effect, "opacity", widget);
    run->setObjectName(QLatin1String(fadeName));
    run->setDuration(animation.durationMs());
    run->setEasingCurve(animation.curve());
    run->setStartValue(from);
    run->setEndValue(appear ? 1.0 : 0.0);
    QObject::connect(run, &QPropertyAnimation::finished, widget, [widget, appear, run] {
        if (!appear) {
            widget->hide();
        }
        // The effect renders the widget through an offscreen pixmap; at rest it is not needed.
        widget->setGraphicsEffect(nullptr);
        run->deleteLater();
    });
    run->start();
}

} // namespace

void OpacityTransition::show(QWidget* widget, const Animation& animation) {
    fade(widget, true, animation);
}

void OpacityTransition::hide(QWidget* widget, const Animation& animation) {
    if (widget->isHidden() && !runningFade(widget)) {
        return;
    }
    fade(widget, false, animation);
}

void OpacityTransition::setVisible(QWidget* widget, bool visible) {
    endFade(widget);
    widget->setVisible(visible);
}

} // namespace tolvo
