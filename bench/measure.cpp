// measure EMPTY_WINDOW TIMED_GAME: prints the game's speed and memory beside an empty window's.

#include "startup/program.h"
#include "support/places.h"
#include "support/view.h"
#include "toolkit/application.h"

#include <QGuiApplication>
#include <QProcess>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <vector>

namespace {

using Samples = std::vector<double>;

// Takes a copy, because sorting reorders the samples. There must be at least one. An odd count
// gives the middle sample, 41 giving index 20; an even count gives the upper of the middle two,
// 200 giving index 100.
double median(Samples samples)
{
    std::ranges::sort(samples);
    return samples[samples.size() / 2];
}

double millisecondsOf(const std::function<void()>& work)
{
    // The steady clock is not moved by changes to the system time, so a difference cannot go
    // negative.
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// A number from the status file in a folder of /proc.
double status(const std::filesystem::path& process, std::string_view field)
{
    std::ifstream file(process / "status");
    std::string word;
    // Reads word by word until the field's label has been consumed, which leaves its number next.
    // If the file or the field is missing the stream fails and the result stays 0.
    while (file >> word && word != field) {
    }
    double value = 0;
    file >> value;
    return value;
}

double residentMiB(const std::filesystem::path& process)
{
    // The kernel gives VmRSS in kB, so 2048 becomes 2 MiB.
    return status(process, "VmRSS:") / 1024;
}

/// One of the two programs, running from its first paint on.
class Subject {
public:
    // The clock covers launching the process and waiting for its first output, the line that
    // FirstPaint prints and flushes. A program that stays silent until the wait times out ends the
    // whole run.
    explicit Subject(const char* path)
    {
        startMs = millisecondsOf([&] {
            process.start(path, QStringList());
            if (!process.waitForReadyRead())
                qFatal("%s did not paint", path);
        });
    }

    ~Subject()
    {
        // Waiting after the kill makes sure that the process has ended before the next measurement
        // begins.
        process.kill();
        process.waitForFinished();
    }

    std::filesystem::path folder() const { return "/proc/" + std::to_string(process.processId()); }

    struct Idling {
        double wakeUpsPerSecond, percentOfCore;
    };

    // Reads both counters before and after a sleep, five times, and returns the medians, so that
    // one disturbed round does not count. It blocks for about twelve seconds.
    Idling idle() const
    {
        Samples wakeUps, percents;
        // Keeps work left over from starting or from the last click out of the first round.
        QTest::qSleep(2000);
        for (int round = 0; round < 5; ++round) {
            const double switches = contextSwitches(), cpu = cpuMs();
            const double elapsed = millisecondsOf([] { QTest::qSleep(2000); });
            // Divides by the measured time, as a sleep can overrun. Ten switches in 2000 ms give
            // 10 * 1000 / 2000 = 5 per second.
            wakeUps.push_back((contextSwitches() - switches) * 1000 / elapsed);
            percents.push_back((cpuMs() - cpu) * 100 / elapsed);
        }
        return {median(wakeUps), median(percents)};
    }

    double startMs = 0;

private:
    // A voluntary switch is a thread giving up the processor to wait, so the count stands for
    // wake-ups. The status file of a process covers its main thread alone, hence the sum over the
    // task folder.
    double contextSwitches() const
    {
        double sum = 0;
        for (const auto& thread : std::filesystem::directory_iterator(folder() / "task"))
            sum += status(thread, "voluntary_ctxt_switches:");
        return sum;
    }

    // Asks for the CPU-time clock of the other process, which adds up all its threads in finer
    // steps than the ticks in /proc.
    double cpuMs() const
    {
        clockid_t clock{};
        timespec time{};
        clock_getcpuclockid(pid_t(process.processId()), &clock);
        clock_gettime(clock, &time);
        return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
    }

    QProcess process;
};

/// Clicks with the real pointer in the active window, or in the menu, and gives the program time to answer.
void click(tk::Point point, bool inMenu = false)
{
    // Either finds the menu by the start of its title and activates it, or takes whichever window
    // is active. In both cases the window becomes %1 for the mouse move.
    const QString window =
        inMenu ? "search --onlyvisible --name ^Men windowactivate --sync" : "getactivewindow";
    const QString command = window + " mousemove --window %1 " + QString::number(tk::toQt(point.x)) + ' ' +
                            QString::number(tk::toQt(point.y)) + " click 1 sleep 0.5";
    // The command is split at spaces, so no argument in it may contain one. A non-zero result also
    // covers an xdotool that could not be started.
    if (QProcess::execute("xdotool", command.split(' ')) != 0)
        qFatal("xdotool failed");
}

void compare(const char* what, double game, double empty)
{
    std::printf("%-52s %8.2f %8.2f", what, game, empty);
    // Leaves the ratio out when the yardstick is close to zero, where it would be huge or
    // undefined. 6 against 3 prints 2.00 x.
    empty > 0.01 ? std::printf(" %6.2f x\n", game / empty) : std::printf("\n");
}

void measureStart(const char* emptyPath, const char* gamePath)
{
    Samples empty, game;
    for (int round = 0; round < 41; ++round) {
        // The temporary Subject is destroyed at the end of the statement, so only one of the two
        // programs runs at a time. Alternating them spreads slow changes in the machine's load
        // over both.
        empty.push_back(Subject(emptyPath).startMs);
        game.push_back(Subject(gamePath).startMs);
    }
    compare("start to first paint, ms", median(game), median(empty));
}

void measureRest(const char* emptyPath, const char* gamePath)
{
    // Idles alone before the game starts, and stays alive to the end because its memory is read
    // last.
    const Subject empty(emptyPath);
    const auto yardstick = empty.idle();
    const auto compareIdling = [&](const Subject& game, const std::string& when) {
        const auto idling = game.idle();
        compare((when + ": wake-ups/s").c_str(), idling.wakeUpsPerSecond, yardstick.wakeUpsPerSecond);
        compare((when + ": % of a core").c_str(), idling.percentOfCore, yardstick.percentOfCore);
    };

    const Subject game(gamePath);
    // The first click searches among visible windows, so the menu has to be on the screen when
    // this wait ends.
    QTest::qSleep(2500);
    click(at::two, true);
    // These go to the active window, which must by now be the two-player one. The last click opens
    // the colour chooser.
    for (const tk::Point point : {at::jugar, at::cell(5), at::colours})
        click(point);
    compareIdling(game, "idle, one-player window closed");

    // With the one-player window all four are open, which the memory figure below relies on.
    click(at::one, true);
    click(at::jugar);
    compareIdling(game, "idle, one-player window open");
    compare("resident with all four windows, MiB", residentMiB(game.folder()), residentMiB(empty.folder()));
}

/// The game inside this process, where a click can be followed until its paint has reached the screen.
class Inside {
public:
    Inside()
    {
        await([&] { return menu.isShown(); });
    }

    void measureClicks()
    {
        // Later clicks land on cells only after "JUGAR" has brought up the board.
        play(duo, at::two);
        Samples cells, swatches;
        for (int round = 0; round < 40; ++round) {
            // The side that opens gets 1, 2 and 3 and wins with the fifth click, so the samples
            // include the drawing of a win. The game is then over, and the next round needs a new
            // one.
            for (const Cell cell : {1, 4, 2, 5, 3})
                cells.push_back(timeClick(duo, at::cell(cell)));
            duo.click(at::newGame);
        }
        open(chooser, duo, at::colours);
        chooser.click(at::box(0)); // In text mode every swatch saves four times.
        // Goes through swatches 0 to 19 ten times, so no two clicks in a row choose the same one.
        for (int round = 0; round < 200; ++round)
            swatches.push_back(timeClick(chooser, at::swatch(round % 20)));
        chooser.close();
        duo.close();

        std::printf("%-52s %8.2f (slowest %.2f)\n", "cell click until painted, ms", median(cells),
                    std::ranges::max(cells));
        std::printf("%-52s %8.2f (slowest %.2f)\n", "swatch click with its saves until painted, ms",
                    median(swatches), std::ranges::max(swatches));
    }

    void measureGrowth()
    {
        for (int round = 1; round <= 1000; ++round) {
            play(solo, at::one);
            play(duo, at::two);
            open(chooser, duo, at::colours);
            for (View* window : {&chooser, &duo, &solo})
                window->close();
            // Round 10 is the baseline, taken after first-time allocations; growth from there to
            // 500 and 1000 points to memory that closing does not give back.
            if (round == 10 || round == 500 || round == 1000)
                std::printf("resident after %4d openings of each window, MiB %12.2f\n", round,
                            residentMiB("/proc/self"));
        }
    }

private:
    // Runs the event loop while it waits, without which the window could not appear.
    static void await(const std::function<bool()>& condition)
    {
        if (!QTest::qWaitFor(condition))
            qFatal("A window did not appear");
    }

    static void open(View& window, View& from, tk::Point button)
    {
        from.click(button);
        // Being shown is not enough: a window paints only once the window system has exposed it.
        await([&] { return window.isShown() && window.surface().windowHandle()->isExposed(); });
    }

    void play(View& game, tk::Point option)
    {
        open(game, menu, option);
        game.click(at::jugar);
    }

    // Presses and lets that settle outside the timing, so only the release and what it sets off
    // are measured. The sync handles pending events, repaints among them, and waits for the window
    // system.
    static double timeClick(View& window, tk::Point point)
    {
        window.press(point);
        QTest::qWait(20);
        return millisecondsOf([&] {
            window.release(point);
            QGuiApplication::sync();
        });
    }

    // Members are initialised in this order, and program is built from clock and shell.
    tk::SystemClock clock;
    tk::Shell shell;
    Program program{{clock, shell}};
    View menu = View::of<frmMenu>(), solo = View::of<frmSolo>(), duo = View::of<frmTTT>();
    View chooser = View::of<frmColores>();
};

} // namespace

int main(int argc, char* argv[])
{
    const tk::Application application(argv[0]);
    if (argc != 3)
        qFatal("Run it through the build target \"bench\"");

    std::printf("%-52s %8s %8s\n", "medians", "game", "empty");
    measureStart(argv[1], argv[2]);
    measureRest(argv[1], argv[2]);

    // Made only after measureRest, whose clicks look for a menu by title and for the active
    // window, and could hit the windows of this process instead.
    Inside game;
    game.measureClicks();
    game.measureGrowth();
}
