#include "Services/ClickEngine.h"

#include "FakeMouseEventServices.h"

#include <gtest/gtest.h>

namespace tolvo {
namespace {

using Button = ClickEngine::Button;

struct ButtonCase {
    Button button;
    MouseEventType press;
    MouseEventType release;
    MouseButtonNumber number;
};

class ClickEngineButtons : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(ClickEngineButtons, PostsPressThenReleaseOfTheButtonAtThePointer) {
    const ButtonCase c = GetParam();
    FakeMouseEventServices events;
    events.setLocation(Point{120.5, 48.0});
    ClickEngine engine(events);

    engine.postClick(c.button);

    const std::vector<MouseEvent> expected{{c.press, Point{120.5, 48.0}, c.number},
                                           {c.release, Point{120.5, 48.0}, c.number}};
    EXPECT_EQ(events.postedEvents(), expected);
    EXPECT_EQ(events.locationReads(), 1);
    // Sent in one batch: no death of the program can leave the press without its release.
    EXPECT_EQ(events.flushedBatches(), std::vector<std::vector<MouseEvent>>{expected});
}

INSTANTIATE_TEST_SUITE_P(, ClickEngineButtons,
                         ::testing::Values(ButtonCase{Button::left, MouseEventType::leftMouseDown,
                                                      MouseEventType::leftMouseUp, 0},
                                           ButtonCase{Button::right, MouseEventType::rightMouseDown,
                                                      MouseEventType::rightMouseUp, 1},
                                           ButtonCase{Button::middle,
                                                      MouseEventType::otherMouseDown,
                                                      MouseEventType::otherMouseUp, 2}));

TEST(ClickEngine, EventTypeValuesAreTheOnesPostedToTheSystem) {
    EXPECT_EQ(static_cast<int>(MouseEventType::leftMouseDown), 1);
    EXPECT_EQ(static_cast<int>(MouseEventType::leftMouseUp), 2);
    EXPECT_EQ(static_cast<int>(MouseEventType::rightMouseDown), 3);
    EXPECT_EQ(static_cast<int>(MouseEventType::rightMouseUp), 4);
    EXPECT_EQ(static_cast<int>(MouseEventType::otherMouseDown), 25);
    EXPECT_EQ(static_cast<int>(MouseEventType::otherMouseUp), 26);
}

TEST(ClickEngine, UnreadableLocationClicksAtTheOrigin) {
    FakeMouseEventServices events;
    events.setLocation(std::nullopt);
    ClickEngine engine(events);

    engine.postClick(Button::left);

    const std::vector<MouseEvent> expected{{MouseEventType::leftMouseDown, Point{0.0, 0.0}, 0},
                                           {MouseEventType::leftMouseUp, Point{0.0, 0.0}, 0}};
    EXPECT_EQ(events.postedEvents(), expected);
}

struct RefusalCase {
    const char* name;
    MouseEventType refused;
    MouseEventType stillPosted;
};

class ClickEngineRefusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(ClickEngineRefusals, AnEventThatCannotBeCreatedIsSkippedAndTheOtherStillPosted) {
    const RefusalCase c = GetParam();
    FakeMouseEventServices events;
    events.setLocation(Point{5.0, 6.0});
    events.refuseToCreate(c.refused);
    ClickEngine engine(events);

    engine.postClick(Button::right);

    const std::vector<MouseEvent> expected{{c.stillPosted, Point{5.0, 6.0}, 1}};
    EXPECT_EQ(events.postedEvents(), expected);
    // The one that was made is still sent, at the end of its click.
    EXPECT_EQ(events.flushedBatches(), std::vector<std::vector<MouseEvent>>{expected});
}

INSTANTIATE_TEST_SUITE_P(, ClickEngineRefusals,
                         ::testing::Values(RefusalCase{"NoPress", MouseEventType::rightMouseDown,
                                                       MouseEventType::rightMouseUp},
                                           RefusalCase{"NoRelease", MouseEventType::rightMouseUp,
                                                       MouseEventType::rightMouseDown}),
                         [](const ::testing::TestParamInfo<RefusalCase>& row) {
                             return row.param.name;
                         });

TEST(ClickEngine, EachClickReadsThePointerWhenItRuns) {
    FakeMouseEventServices events;
    ClickEngine engine(events);

    events.setLocation(Point{1.0, 1.0});
    engine.postClick(Button::middle);
    events.setLocation(Point{300.0, 200.0});
    engine.postClick(Button::middle);

    const std::vector<MouseEvent> expected{{MouseEventType::otherMouseDown, Point{1.0, 1.0}, 2},
                                           {MouseEventType::otherMouseUp, Point{1.0, 1.0}, 2},
                                           {MouseEventType::otherMouseDown, Point{300.0, 200.0}, 2},
                                           {MouseEventType::otherMouseUp, Point{300.0, 200.0}, 2}};
    EXPECT_EQ(events.postedEvents(), expected);
    const std::vector<std::vector<MouseEvent>> batches{{expected[0], expected[1]},
                                                       {expected[2], expected[3]}};
    EXPECT_EQ(events.flushedBatches(), batches);
}

TEST(ClickEngine, ConfiguredButtonsMapToTheirEngineButtons) {
    EXPECT_EQ(engineButton(MouseButton::left), Button::left);
    EXPECT_EQ(engineButton(MouseButton::right), Button::right);
    EXPECT_EQ(engineButton(MouseButton::middle), Button::middle);
}

} // namespace
} // namespace tolvo
