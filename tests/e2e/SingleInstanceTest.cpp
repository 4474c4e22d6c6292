#include "ProgramHome.h"
#include "TestDisplay.h"
#include "X11Windows.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>

namespace tolvo {
namespace {

// Polls until `done` holds or `timeoutMs` have passed; the bound only keeps a broken run finite.
bool waitUntil(const std::function<bool()>& done, int timeoutMs = 30000) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QThread::msleep(20);
    }
    return true;
}

class SingleInstanceTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(display.empty());
        ASSERT_TRUE(home.valid());
    }

    // Starts the program and waits for its window.
    unsigned long startFirst(QProcess& program) {
        home.start(program, display);
        EXPECT_TRUE(program.waitForStarted());
        unsigned long window = 0;
        EXPECT_TRUE(waitUntil([&] {
            window = windows.viewableWindowOf(program.processId());
            return window != 0 || program.state() == QProcess::NotRunning;
        }));
        EXPECT_NE(window, 0U) << "the first launch shows no window";
        return window;
    }

    // Starts the program again and waits for it to end; gives how long it ran.
    qint64 launchAgain(QProcess& again) {
        QElapsedTimer clock;
        clock.start();
        home.start(again, display);
        EXPECT_TRUE(again.waitForStarted());
        EXPECT_TRUE(again.waitForFinished(30000));
        EXPECT_EQ(again.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(again.exitCode(), 0);
        return clock.elapsed();
    }

    // Covers the running window, launches again and sees the window come back to the front.
    void expectHandOver(QProcess& running, unsigned long window) {
        windows.coverAndTakeFocus();
        ASSERT_FALSE(windows.isAbove(window, windows.ownWindow()));
        ASSERT_NE(windows.focus(), window);

        QProcess again;
        const qint64 ranFor = launchAgain(again);
        std::cout << "[ figure ] the later launch ended after " << ranFor << " ms\n";

        EXPECT_TRUE(waitUntil([&] {
            return windows.isAbove(window, windows.ownWindow()) && windows.focus() == window;
        })) << "the running window was not raised and given the focus";
        // It never showed a window of its own, and the running one goes on.
        EXPECT_EQ(windows.viewableWindowOf(again.processId()), 0U);
        EXPECT_EQ(running.state(), QProcess::Running);
    }

    static void end(QProcess& program) {
        program.terminate();
        if (!program.waitForFinished(20000))
            program.kill();
        program.waitForFinished(5000);
    }

    const std::string display = testDisplayName();
    ProgramHome home;
    X11Windows windows{display};
};

TEST_F(SingleInstanceTest, ASecondLaunchBringsTheRunningWindowToTheFrontAndLeaves) {
    QProcess first;
    const unsigned long window = startFirst(first);
    ASSERT_NE(window, 0U);
    expectHandOver(first, window);
    end(first);
    EXPECT_EQ(first.exitCode(), 0);
}

TEST_F(SingleInstanceTest, AfterTheRunningOneIsKilledTheNextLaunchRunsAndAnswersLaterOnes) {
    QProcess killed;
    ASSERT_NE(startFirst(killed), 0U);
    killed.kill();
    ASSERT_TRUE(killed.waitForFinished(20000));

    // Its lock went with it; its socket file stays behind and must not stand in the way.
    QProcess next;
    const unsigned long window = startFirst(next);
    ASSERT_NE(window, 0U);
    expectHandOver(next, window);
    end(next);
}

} // namespace
} // namespace tolvo
