/*
 * Drives the whole program for the tests: launch builds it on the test's own clock, shell, draw
 * and file, start goes on to the menu, and open and play lead into a game. The readers then turn a
 * window's labels into short strings to compare. Saves are counted from inotify events on the
 * settings folder.
 */
#include "support/program_test.h"

#include "toolkit/label.h"

#include <QLineEdit>

#include <sys/inotify.h>
#include <unistd.h>

// Non-blocking, so that saves can read until the queue is empty without hanging.
ProgramTest::ProgramTest()
    : folderWatch(inotify_init1(IN_NONBLOCK))
{
    // Watching both ends of a move keeps the kernel from merging two saves into one event.
    inotify_add_watch(folderWatch, disk.folder.c_str(), IN_MOVE | IN_CLOSE_WRITE);
}

ProgramTest::~ProgramTest()
{
    // The windows must go, along with their deferred deletes, while the clock and the shell they
    // use still exist.
    program.reset();
    settle();
    close(folderWatch);
}

void ProgramTest::launch()
{
    // Aims at the middle of a ninth, away from rounding edges: pick 1 gives 1.5 / 9, and pick 9
    // wraps around to 0.5 / 9. It reads pick at each draw, so a test may change it during a game.
    const auto draw = [this] { return (pick % 9 + 0.5) / 9; };
    program.emplace(tk::Machine{clock, shell, draw, disk.file, decimalSeparator});
    settle();
}

void ProgramTest::start()
{
    launch();
    clock.advance(1730ms);
    settle();
}

void ProgramTest::start(const Module1& stored)
{
    disk.write(formatSettings(stored));
    start();
}

void ProgramTest::open(View& game)
{
    if (!menu.exists())
        start();
    menu.click(&game == &solo ? at::one : at::two);
}

void ProgramTest::play(View& game)
{
    open(game);
    game.click(at::jugar);
}

void ProgramTest::mark(View& game, std::string_view cells)
{
    for (const char digit : cells)
        game.click(at::cell(digit - '0'));
}

std::string ProgramTest::marks(const View& game)
{
    std::string rows;
    for (Cell cell = 1; cell <= cellCount; ++cell) {
        // The hindmost label: the one-player window's cover may lie in front.
        std::string caption;
        // Runs on without a break, so that the last match wins.
        for (const tk::Graphic* graphic : game.surface().graphics()) {
            const auto* label = dynamic_cast<const tk::Label*>(graphic);
            if (label && label->visible() && tk::toQt(label->rect()).contains(tk::toQt(at::cell(cell))))
                caption = label->caption();
        }
        rows.append(cell == 4 || cell == 7 ? " " : "").append(caption.empty() ? "." : caption);
    }
    return rows;
}

std::string ProgramTest::scores(const View& game)
{
    return game.text(at::scoreX) + '-' + game.text(at::scoreO);
}

std::string ProgramTest::names(const View& game)
{
    return game.text(at::nameX) + '|' + game.text(at::nameO);
}

bool ProgramTest::isEditing(const View& game)
{
    return game.widgetAt<QLineEdit>(at::title);
}

int ProgramTest::saves()
{
    int count = 0;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t size; (size = read(folderWatch, buffer, sizeof buffer)) > 0;) {
        for (const char* next = buffer; next < buffer + size;) {
            // Each event is a header and a name of event->len bytes, so the step to the next one
            // varies.
            const auto* event = reinterpret_cast<const inotify_event*>(next);
            count += (event->mask & IN_MOVED_TO) != 0;
            next += sizeof *event + event->len;
        }
    }
    return count;
}
