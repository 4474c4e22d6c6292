#include "Platform/X11/X11MouseEventServices.h"
#include "Platform/X11/X11MouseLocation.h"
#include "PrivateXServer.h"
#include "Services/ClickEngine.h"
#include "Services/MouseTracker.h"
#include "TestDisplay.h"
#include "VirtualMainActor.h"
#include "X11Probe.h"

#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Last: Xlib's macros would clash with names in the headers above.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace tolvo {
namespace {

using namespace std::chrono_literals;
using ButtonRecord = X11Probe::ButtonRecord;

struct ClickCase {
    const char* name;
    ClickEngine::Button button;
    unsigned int xButton;
};

void postClick(MouseEventServices& services, const ClickCase& click) {
    ClickEngine(services).postClick(click.button);
}

// Runs the items one after the other on a thread of their own, as the engine queue does.
void runOnEngineThread(const std::vector<std::function<void()>>& items) {
    std::thread worker([&items] {
        for (const auto& item : items) {
            item();
        }
    });
    worker.join();
}

const ClickCase left{"left", ClickEngine::Button::left, 1};
const ClickCase right{"right", ClickEngine::Button::right, 3};
const ClickCase middle{"middle", ClickEngine::Button::middle, 2};

class X11Clicks : public testing::TestWithParam<ClickCase> {
protected:
    void SetUp() override {
        ASSERT_FALSE(testDisplayName().empty());
        probe.showWindow();
    }

    X11Probe probe{testDisplayName()};
    X11MouseEventServices services{testDisplayName()};
};

TEST_P(X11Clicks, OneClickIsPressThenReleaseOfThatButtonWhereThePointerIs) {
    const ClickCase click = GetParam();
    probe.warpPointer(321, 123);
    runOnEngineThread({[&] { postClick(services, click); }});

    const std::vector<ButtonRecord> expected{{true, click.xButton, 321, 123},
                                             {false, click.xButton, 321, 123}};
    EXPECT_EQ(probe.waitForButtons(2, 2s), expected);
    EXPECT_TRUE(probe.buttonsWithin(100ms).empty());
}

INSTANTIATE_TEST_SUITE_P(Buttons, X11Clicks, testing::Values(left, right, middle),
                         [](const testing::TestParamInfo<ClickCase>& row) {
                             return std::string(row.param.name);
                         });

TEST_F(X11Clicks, TwoQueuedClicksLandInOrderEachWhereItsItemFoundThePointer) {
    probe.warpPointer(100, 200);
    runOnEngineThread({
        [&] { postClick(services, left); },
        // Requests of two clients are not ordered: the pointer moves only once the server has
        // taken the first click, or the first click's own move could land after it.
        [&] {
            probe.waitForButtons(2, 2s);
            probe.warpPointer(700, 500);
        },
        [&] { postClick(services, right); },
    });

    const std::vector<ButtonRecord> expected{
        {true, 1, 100, 200}, {false, 1, 100, 200}, {true, 3, 700, 500}, {false, 3, 700, 500}};
    EXPECT_EQ(probe.waitForButtons(4, 2s), expected);
}

// The X services of a program that is killed the moment its click goes on to the release.
class KilledBeforeRelease final : public MouseEventServices {
public:
    explicit KilledBeforeRelease(MouseEventServices& services)
        : m_services(services) {}

    std::optional<Point> currentEventLocation() override {
        return m_services.currentEventLocation();
    }
    std::optional<MouseEvent> createMouseEvent(MouseEventType type, Point location,
                                               MouseButtonNumber button) override {
        if (type == MouseEventType::leftMouseUp)
            std::raise(SIGKILL);
        return m_services.createMouseEvent(type, location, button);
    }
    void postToHidEventTap(const MouseEvent& event) override {
        m_services.postToHidEventTap(event);
    }
    void flushPosted() override { m_services.flushPosted(); }

private:
    MouseEventServices& m_services;
};

unsigned int pointerButtons(Display* display) {
    Window root = 0;
    Window child = 0;
    int rootX = 0;
    int rootY = 0;
    int x = 0;
    int y = 0;
    unsigned int mask = 0;
    XQueryPointer(display, XDefaultRootWindow(display), &root, &child, &rootX, &rootY, &x, &y,
                  &mask);
    return mask & (Button1Mask | Button2Mask | Button3Mask);
}

TEST_F(X11Clicks, AProgramKilledBetweenPressAndReleaseLeavesNoButtonHeld) {
    probe.warpPointer(250, 260);
    const pid_t program = fork();
    ASSERT_GE(program, 0);
    if (program == 0) {
        X11MouseEventServices own{testDisplayName()};
        KilledBeforeRelease dying{own};
        ClickEngine(dying).postClick(ClickEngine::Button::left);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(program, &status, 0), program);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    // The server has seen nothing of the click, rather than a press that no release follows.
    XSync(probe.display(), False);
    EXPECT_TRUE(probe.buttonsWithin(200ms).empty());
    const unsigned int held = pointerButtons(probe.display());
    EXPECT_EQ(held, 0U);
    if ((held & Button1Mask) != 0) {
        // Let go, so the tests that follow start with every button up.
        XTestFakeButtonEvent(probe.display(), 1, False, CurrentTime);
        XSync(probe.display(), False);
    }
}

TEST_F(X11Clicks, MouseLocationReadsThePointerOnTheMainThread) {
    X11MouseLocation location{testDisplayName()};
    probe.warpPointer(40, 50);
    EXPECT_EQ(location.mouseLocation(), (Point{40, 50}));
    probe.warpPointer(41, 52);
    EXPECT_EQ(location.mouseLocation(), (Point{41, 52}));
}

struct PixelStep {
    int dx = 0;
    int dy = 0;
};

struct ScaleCase {
    const char* name;
    double ratio;
    // In device pixels: a step of at most 2 points, and one of more.
    PixelStep still;
    PixelStep moved;
};

class X11ScaledScreen : public testing::TestWithParam<ScaleCase> {
protected:
    void SetUp() override {
        ASSERT_FALSE(testDisplayName().empty());
        probe.showWindow();
    }

    X11Probe probe{testDisplayName()};
    X11MouseLocation location{testDisplayName(), [] { return GetParam().ratio; }};
};

TEST_P(X11ScaledScreen, PositionsAndStillnessAreInPointsAndClicksLandOnTheDevicePixel) {
    const ScaleCase scale = GetParam();
    int x = 600;
    int y = 400;
    probe.warpPointer(x, y);
    EXPECT_EQ(location.mouseLocation(), (Point{x / scale.ratio, y / scale.ratio}));

    VirtualMainActor clock;
    MouseTracker tracker{location, clock};
    EXPECT_FALSE(tracker.hasBeenStationary(0.5));
    x += scale.still.dx;
    y += scale.still.dy;
    probe.warpPointer(x, y);
    clock.advance(1s);
    EXPECT_TRUE(tracker.hasBeenStationary(0.5));
    x += scale.moved.dx;
    y += scale.moved.dy;
    probe.warpPointer(x, y);
    clock.advance(1s);
    EXPECT_FALSE(tracker.hasBeenStationary(0.5));

    // The click goes to the pixel under the pointer, whatever the scale.
    X11MouseEventServices services{testDisplayName()};
    runOnEngineThread({[&] { postClick(services, left); }});
    const std::vector<ButtonRecord> expected{{true, 1, x, y}, {false, 1, x, y}};
    EXPECT_EQ(probe.waitForButtons(2, 2s), expected);
}

// Pixels are whole, so the steps near 2 points go sideways where the ratio needs it.
INSTANTIATE_TEST_SUITE_P(Ratios, X11ScaledScreen,
                         testing::Values(ScaleCase{"one", 1.0, {2, 0}, {2, 1}},
                                         ScaleCase{"oneAndAQuarter", 1.25, {2, 1}, {3, 0}},
                                         ScaleCase{"two", 2.0, {4, 0}, {4, 1}}),
                         [](const testing::TestParamInfo<ScaleCase>& row) {
                             return std::string(row.param.name);
                         });

TEST(X11NoServer, NothingCanBeReadOrMade) {
    X11MouseEventServices services{PrivateXServer::unusedDisplayName()};
    EXPECT_FALSE(services.currentEventLocation().has_value());
    EXPECT_FALSE(services.createMouseEvent(MouseEventType::leftMouseDown, {}, 0).has_value());
    services.postToHidEventTap(MouseEvent{});

    X11MouseLocation location{PrivateXServer::unusedDisplayName()};
    EXPECT_EQ(location.mouseLocation(), (Point{0, 0}));
}

TEST(X11ServerLoss, ServicesGoQuietInsteadOfEndingTheProgram) {
    PrivateXServer server;
    ASSERT_TRUE(server.running());
    X11MouseEventServices services{server.displayName()};
    X11MouseLocation location{server.displayName()};
    ASSERT_TRUE(services.currentEventLocation().has_value());
    const Point before = location.mouseLocation();

    server.stop();

    // Xlib's default handling would exit the process here.
    EXPECT_FALSE(services.currentEventLocation().has_value());
    postClick(services, left);
    EXPECT_FALSE(services.createMouseEvent(MouseEventType::leftMouseDown, {}, 0).has_value());
    EXPECT_EQ(location.mouseLocation(), before);
}

} // namespace
} // namespace tolvo
