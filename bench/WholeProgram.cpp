// The whole program as a user runs it, side by side with xdotool: the tolvo binary on an X
// server of the benchmark's own, configured through its stored settings, started and stopped by
// its global shortcut, clicking on a probe window that times every button event. Prints one
// table: click timing quiet and under load, CPU of a run with the window mapped and unmapped,
// and start-up time, memory and idle wake-ups.

#include "Models/HotkeyPreset.h"
#include "WholeProgram/BenchScreen.h"
#include "WholeProgram/ClickSchedule.h"
#include "WholeProgram/CpuHogs.h"
#include "WholeProgram/ProcessStats.h"
#include "WholeProgram/ScratchDirectory.h"
#include "WholeProgram/TolvoLaunch.h"

#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace tolvo {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

struct Options {
    std::string tolvo;
    std::size_t clicks = 1000;
    int loadProcesses = 0;
    std::chrono::milliseconds idleWindow = 10s;
    std::chrono::milliseconds cpuWindowFast = 10s;
    std::chrono::milliseconds cpuWindowSlow = 10s;
    std::chrono::milliseconds warmUp = 1s;
    std::chrono::milliseconds startTimeout = 30s;
    std::string eventsFile;
    bool keepFiles = false;
};

constexpr auto fastInterval = 10ms;
constexpr auto slowInterval = 1s;

void usage() {
    std::fprintf(stderr, "usage: tolvo_bench_whole_program [--tolvo PATH] [--short] [--clicks N]\n"
                         "         [--load N] [--events FILE] [--keep]\n");
}

std::optional<Options> parse(int argc, char** argv) try {
    Options options;
    options.tolvo = TOLVO_BINARY;
    const int processors = static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN));
    options.loadProcesses = processors > 1 ? processors - 1 : 1;
    for (int index = 1; index < argc; ++index) {
        const std::string argument = argv[index];
        const bool hasValue = index + 1 < argc;
        if (argument == "--short") {
            options.clicks = 200;
            options.idleWindow = 2s;
            options.cpuWindowFast = 1500ms;
            options.cpuWindowSlow = 2s;
            options.warmUp = 300ms;
        } else if (argument == "--tolvo" && hasValue) {
            options.tolvo = argv[++index];
        } else if (argument == "--clicks" && hasValue) {
            options.clicks = std::stoul(argv[++index]);
        } else if (argument == "--load" && hasValue) {
            options.loadProcesses = std::stoi(argv[++index]);
        } else if (argument == "--events" && hasValue) {
            options.eventsFile = argv[++index];
        } else if (argument == "--keep") {
            options.keepFiles = true;
        } else {
            return std::nullopt;
        }
    }
    if (options.clicks < 2)
        return std::nullopt;
    return options;
} catch (const std::exception&) {
    // A number that does not read as one.
    return std::nullopt;
}

void progress(const std::string& step) {
    std::fprintf(stderr, "  %s\n", step.c_str());
}

bool onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string directories = path != nullptr ? path : "";
    for (std::size_t start = 0; start <= directories.size();) {
        const std::size_t end = std::min(directories.find(':', start), directories.size());
        const std::filesystem::path candidate =
            std::filesystem::path(directories.substr(start, end - start)) / program;
        if (access(candidate.c_str(), X_OK) == 0)
            return true;
        start = end + 1;
    }
    return false;
}

std::string loadAverage() {
    std::ifstream in("/proc/loadavg");
    double one = 0;
    double five = 0;
    double fifteen = 0;
    in >> one >> five >> fifteen;
    char text[64];
    std::snprintf(text, sizeof text, "%.2f %.2f %.2f", one, five, fifteen);
    return text;
}

std::optional<ClickSchedule> timeTolvo(BenchScreen& screen, const HotkeyCombo& shortcut,
                                       std::size_t clicks, const std::string& run) {
    screen.pointAtProbe();
    if (!screen.startRun(shortcut))
        return std::nullopt;
    screen.probe().waitForPresses(clicks, Clock::now() + 4 * clicks * fastInterval + 10s);
    screen.stopRun(shortcut, fastInterval);
    screen.logRun(run);
    return ClickSchedule::of(screen.probe().events(), clicks, fastInterval);
}

std::optional<ClickSchedule> timeXdotool(BenchScreen& screen, std::size_t clicks,
                                         const std::string& run) {
    screen.pointAtProbe();
    screen.probe().clear();
    const auto delay = std::chrono::duration_cast<std::chrono::milliseconds>(fastInterval);
    ChildProcess xdotool({"xdotool", "click", "--repeat", std::to_string(clicks), "--delay",
                          std::to_string(delay.count()), "1"},
                         {{"DISPLAY", screen.displayName()}});
    if (!xdotool.waitForExit(4 * clicks * fastInterval + 10s))
        progress("warning: xdotool did not finish in time");
    screen.probe().waitForQuiet(300ms, Clock::now() + 5s);
    screen.logRun(run);
    return ClickSchedule::of(screen.probe().events(), clicks, fastInterval);
}

// Percent of one core that the whole process used per second of a run.
std::optional<double> cpuOfRun(BenchScreen& screen, TolvoLaunch& tolvo, const HotkeyCombo& shortcut,
                               std::chrono::nanoseconds interval, std::chrono::milliseconds window,
                               const Options& options, const std::string& run) {
    screen.pointAtProbe();
    if (!screen.startRun(shortcut))
        return std::nullopt;
    std::this_thread::sleep_for(options.warmUp);
    const pid_t pid = tolvo.process().pid();
    const auto cpuBefore = ProcessStats::cpuSeconds(pid);
    const auto wallBefore = Clock::now();
    std::this_thread::sleep_for(window);
    const auto cpuAfter = ProcessStats::cpuSeconds(pid);
    const auto wallAfter = Clock::now();
    screen.stopRun(shortcut, interval);
    screen.logRun(run);
    if (!cpuBefore || !cpuAfter)
        return std::nullopt;
    const double seconds = std::chrono::duration<double>(wallAfter - wallBefore).count();
    return 100.0 * (*cpuAfter - *cpuBefore) / seconds;
}

struct CpuRow {
    std::optional<double> mapped;
    std::optional<double> unmapped;
};

CpuRow cpuMappedAndUnmapped(BenchScreen& screen, TolvoLaunch& tolvo, const HotkeyCombo& shortcut,
                            std::chrono::nanoseconds interval, std::chrono::milliseconds window,
                            const Options& options, const std::string& run) {
    CpuRow row;
    row.mapped = cpuOfRun(screen, tolvo, shortcut, interval, window, options, run + "-mapped");
    screen.control().unmapWindow(tolvo.window());
    // Time for the program to take in that it is no longer shown.
    std::this_thread::sleep_for(500ms);
    row.unmapped = cpuOfRun(screen, tolvo, shortcut, interval, window, options, run + "-unmapped");
    screen.control().mapWindow(tolvo.window());
    std::this_thread::sleep_for(500ms);
    return row;
}

struct StartFigures {
    double mappedMs = 0;
    std::optional<double> firstDamageMs;
    std::optional<double> paintedMs;
    std::optional<ProcessStats::Memory> memory;
    double wakeUpsPerSecond = 0;
    std::size_t threads = 0;
};

double msSince(Clock::time_point start, Clock::time_point end) {
    return std::chrono::duration<double, std::milli>(end - start).count();
}

StartFigures startFigures(TolvoLaunch& tolvo, const Options& options) {
    StartFigures figures;
    const auto& frame = tolvo.firstFrame();
    const auto exec = tolvo.process().startedAt();
    figures.mappedMs = msSince(exec, frame.mapped);
    if (frame.firstDamage)
        figures.firstDamageMs = msSince(exec, *frame.firstDamage);
    if (frame.painted)
        figures.paintedMs = msSince(exec, *frame.painted);
    // Start-up work (fonts, the first layout, the first check of the settings) is over by then.
    std::this_thread::sleep_for(1s);
    const pid_t pid = tolvo.process().pid();
    figures.memory = ProcessStats::memory(pid);
    const auto before = ProcessStats::contextSwitches(pid);
    const auto since = Clock::now();
    std::this_thread::sleep_for(options.idleWindow);
    const auto after = ProcessStats::contextSwitches(pid);
    const double seconds = std::chrono::duration<double>(Clock::now() - since).count();
    figures.wakeUpsPerSecond =
        static_cast<double>(ProcessStats::switchesBetween(before, after)) / seconds;
    figures.threads = after.size();
    return figures;
}

std::string number(std::optional<double> value, int decimals = 1) {
    if (!value)
        return "n/a";
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, *value);
    return text;
}

void printTimingRow(const char* label, const std::optional<ClickSchedule>& schedule,
                    const char* missing) {
    if (!schedule) {
        std::printf("  %-28s %s\n", label, missing);
        return;
    }
    std::printf("  %-28s %5zu/%-5zu %7zu %9.2f %9.0f %10.3f %10.3f %9.2f\n", label,
                schedule->delivered, schedule->expected, schedule->inTime, schedule->driftMs,
                schedule->serverDriftMs, schedule->meanAbsLatenessMs, schedule->p99AbsLatenessMs,
                schedule->longestGapMs);
    if (schedule->released != schedule->delivered) {
        std::printf("  %-28s %zu of the presses had no release\n", "",
                    schedule->delivered - std::min(schedule->released, schedule->delivered));
    }
}

std::string ratio(const CpuRow& row) {
    if (!row.mapped || !row.unmapped || *row.unmapped <= 0)
        return "n/a";
    return number(*row.mapped / *row.unmapped, 2);
}

TolvoConfig benchConfig(std::chrono::nanoseconds interval, const HotkeyCombo& shortcut) {
    TolvoConfig config;
    config.clickIntervalSeconds = std::chrono::duration<double>(interval).count();
    // Runs until the shortcut stops it.
    config.stopMode = StopMode::manual;
    config.startDelaySeconds = 0;
    config.requireStationaryMouse = false;
    config.playClickSound = false;
    config.hotkey = shortcut;
    return config;
}

int run(const Options& options) {
    const auto startedAt = Clock::now();
    const std::string loadBefore = loadAverage();
    const ScratchDirectory scratchDirectory(options.keepFiles);
    const std::filesystem::path& scratch = scratchDirectory.path();
    EventLog log(options.eventsFile);
    const bool haveXdotool = onPath("xdotool");
    // The program's own Control + Option + C choice: Control + Alt + C on this keyboard.
    const HotkeyCombo shortcut = HotkeyPreset::all().at(1).combo;
    const auto clickDeadline = options.startTimeout;

    progress("starting an X server of its own");
    BenchScreen screen(log);
    bool broken = false;

    progress("starting " + options.tolvo + " (runs at 10 ms) and watching its first frame");
    std::optional<TolvoLaunch> fast;
    fast.emplace(options.tolvo, screen.displayName(), scratch / "fast",
                 benchConfig(fastInterval, shortcut), clickDeadline);
    const StartFigures start = startFigures(*fast, options);

    progress("timing " + std::to_string(options.clicks) + " clicks at 10 ms, quiet");
    const auto tolvoQuiet = timeTolvo(screen, shortcut, options.clicks, "tolvo-quiet");
    broken |= !tolvoQuiet;
    std::optional<ClickSchedule> xdotoolQuiet;
    if (haveXdotool)
        xdotoolQuiet = timeXdotool(screen, options.clicks, "xdotool-quiet");

    std::optional<ClickSchedule> tolvoLoaded;
    std::optional<ClickSchedule> xdotoolLoaded;
    {
        progress("timing again with " + std::to_string(options.loadProcesses) +
                 " CPU-bound processes running");
        const CpuHogs hogs(options.loadProcesses);
        std::this_thread::sleep_for(200ms);
        tolvoLoaded = timeTolvo(screen, shortcut, options.clicks, "tolvo-loaded");
        broken |= !tolvoLoaded;
        if (haveXdotool)
            xdotoolLoaded = timeXdotool(screen, options.clicks, "xdotool-loaded");
    }

    progress("CPU of a run at 10 ms, window mapped and unmapped");
    const CpuRow cpuFast = cpuMappedAndUnmapped(screen, *fast, shortcut, fastInterval,
                                                options.cpuWindowFast, options, "cpu-10ms");
    fast.reset();

    progress("restarting it to run at 1 s; CPU of a run, window mapped and unmapped");
    TolvoLaunch slow(options.tolvo, screen.displayName(), scratch / "slow",
                     benchConfig(slowInterval, shortcut), clickDeadline);
    const CpuRow cpuSlow = cpuMappedAndUnmapped(screen, slow, shortcut, slowInterval,
                                                options.cpuWindowSlow, options, "cpu-1s");
    broken |= !cpuFast.mapped || !cpuFast.unmapped || !cpuSlow.mapped || !cpuSlow.unmapped;
    slow.process().stop();

    const char* noXdotool = "n/a (xdotool not installed)";
    std::printf("\nTolvo, the whole program (%s), against xdotool\n", options.tolvo.c_str());
    std::printf("display %s, %ld CPUs, load average %s before, %s after; %.0f s\n\n",
                screen.displayName().c_str(), sysconf(_SC_NPROCESSORS_ONLN), loadBefore.c_str(),
                loadAverage().c_str(),
                std::chrono::duration<double>(Clock::now() - startedAt).count());
    std::printf("Click timing at 10 ms, %zu clicks (ms)\n", options.clicks);
    std::printf("  %-28s %11s %7s %9s %9s %10s %10s %9s\n", "", "delivered", "in time", "drift",
                "srv drift", "mean|late|", "p99|late|", "max gap");
    const std::string loaded = "loaded (" + std::to_string(options.loadProcesses) + " hogs)";
    printTimingRow("Tolvo, quiet", tolvoQuiet, "no click came: the shortcut did not start it");
    printTimingRow("xdotool, quiet", xdotoolQuiet, noXdotool);
    printTimingRow(("Tolvo, " + loaded).c_str(), tolvoLoaded,
                   "no click came: the shortcut did not start it");
    printTimingRow(("xdotool, " + loaded).c_str(), xdotoolLoaded, noXdotool);

    std::printf("\nCPU of the whole process per second of a run (%% of one core)\n");
    std::printf("  %-28s %8s %9s %16s\n", "", "mapped", "unmapped", "mapped/unmapped");
    std::printf("  %-28s %8s %9s %16s\n", "run at 10 ms", number(cpuFast.mapped).c_str(),
                number(cpuFast.unmapped).c_str(), ratio(cpuFast).c_str());
    std::printf("  %-28s %8s %9s %16s\n", "run at 1 s", number(cpuSlow.mapped).c_str(),
                number(cpuSlow.unmapped).c_str(), ratio(cpuSlow).c_str());

    std::printf("\nStart and idle\n");
    std::printf("  %-40s %s ms\n", "exec to window mapped", number(start.mappedMs, 0).c_str());
    std::printf("  %-40s %s ms\n", "exec to first drawing in it",
                number(start.firstDamageMs, 0).c_str());
    std::printf("  %-40s %s ms\n", "exec to first frame painted whole",
                number(start.paintedMs, 0).c_str());
    if (start.memory) {
        std::printf("  %-40s %.1f / %.1f MB\n", "RSS / PSS 1 s after the first frame",
                    static_cast<double>(start.memory->rssKiB) / 1024.0,
                    static_cast<double>(start.memory->pssKiB) / 1024.0);
    }
    std::printf("  %-40s %.1f /s over %.0f s (%zu threads)\n", "wake-ups while idle",
                start.wakeUpsPerSecond, std::chrono::duration<double>(options.idleWindow).count(),
                start.threads);
    std::fflush(stdout);

    if (broken)
        std::fprintf(stderr, "the benchmark could not measure everything (see n/a above)\n");
    return broken ? 1 : 0;
}

// The benchmark's connections meet windows that come and go under them (a window gone between
// the notice of its creation and the request about it); such errors are expected and ignored.
int ignoreXError(Display*, XErrorEvent*) {
    return 0;
}

} // namespace
} // namespace tolvo

int main(int argc, char** argv) {
    const auto options = tolvo::parse(argc, argv);
    if (!options) {
        tolvo::usage();
        return 2;
    }
    XSetErrorHandler(tolvo::ignoreXError);
    try {
        return tolvo::run(*options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tolvo_bench_whole_program: %s\n", error.what());
        return 1;
    }
}
