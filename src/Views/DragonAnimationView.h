#pragma once

#include "Models/ClickerStatus.h"
#include "Toolkit/Motion.h"

#include <QImage>
#include <QRectF>
#include <QTimer>
#include <QWidget>

#include <map>

namespace tolvo {

// The status card's mascot: a dragon resting while nothing is under way, floating (bobbing,
// drifting and tilting) while a run arms, counts down or clicks. The card hands it the run
// status on every refresh; the float offsets belong to the view and survive status changes.
//
// The images live in a 160-point-high stack (180 wide while the flying dragon shows, 160 while
// only the resting one does). Floating carries the flying dragon up to `overhang` points past
// that stack, so the widget keeps a margin of `overhang` around it; a caller lays it out by
// stackRect(), letting the margin overlap its spacing.
//
// The view stands on a card and paints the card's fill itself, so it is opaque and a frame of
// the float repaints nothing beneath it. One timer takes a frame of all moving values
// framesPerSecond times a second while anything moves, and a frame repaints only where the
// dragon was and now is; at rest no timer runs.
class DragonAnimationView final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DragonAnimationView)

public:
    explicit DragonAnimationView(ClickerStatus status, QWidget* parent = nullptr);
    ~DragonAnimationView() override;

    static constexpr int stackHeight = 160;
    static constexpr int overhang = 12;
    // A slow float needs no more: its fastest point moves about a pixel a frame.
    static constexpr int framesPerSecond = 30;

    ClickerStatus status() const { return m_status; }
    // Follows the run status; a change between two flying statuses leaves the float running.
    void setStatus(ClickerStatus status);
    // Arming, counting down or running. Paused does not fly.
    static bool flies(ClickerStatus status);
    bool isFlying() const { return flies(m_status); }

    // The image stack within the widget, margin excluded.
    QRect stackRect() const;
    // The flying dragon's frame (180 by 140) before floating moves it, in widget coordinates.
    QRectF flyingFrame() const;
    // The resting dragon's frame (160 by 160).
    QRectF restingFrame() const;

    // The float and the cross-fade as the latest frame shows them.
    qreal offsetX() const { return m_shown.offsetX; }
    qreal offsetY() const { return m_shown.offsetY; }
    qreal tilt() const { return m_shown.tilt; }
    // How far the cross-fade has gone towards the flying dragon: 0 resting, 1 flying.
    qreal flight() const { return m_shown.flight; }
    // Whether any of the float or the cross-fade is moving, or its last frame is still due (a
    // timer is running).
    bool isAnimating() const { return m_frames.isActive(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // What one frame shows, taken from the moving values when the frame is due; paints draw
    // this, so a paint never shows more than the repainted area covers.
    struct Frame {
        qreal offsetX = 0;
        qreal offsetY = 0;
        qreal tilt = 0;
        qreal flight = 0;
    };

    void startFlying();
    void stopFlying();
    void startFrames();
    void nextFrame();
    Frame currentFrame() const;
    bool moves() const;
    static int tiltStep(const Frame& frame);
    // Where the flying picture lands, in device pixels at `ratio`, whole pixels.
    QRect flyingPixels(const Frame& frame, qreal ratio) const;
    // The area a frame draws on, in widget coordinates.
    QRect drawnArea(const Frame& frame) const;
    bool looksTheSame(const Frame& a, const Frame& b) const;
    const QImage& image(bool flying, qreal devicePixelRatio);
    const QImage& tiltedImage(int tiltStep, qreal devicePixelRatio);

    ClickerStatus m_status;
    bool m_appeared = false;
    // Whether the stack is as wide as the flying dragon: from the moment it flies until it has
    // faded out.
    bool m_wide;
    Motion m_offsetY;
    Motion m_offsetX;
    Motion m_tilt;
    Motion m_flight;
    QTimer m_frames{this};
    Frame m_shown;
    QRect m_shownArea;
    // The two pictures rendered once per device pixel ratio, and the flying one turned by each
    // tilt step it has shown, so a floating frame only copies pixels.
    QImage m_flyingImage;
    QImage m_restingImage;
    std::map<int, QImage> m_tiltedImages;
};

} // namespace tolvo
