/*
 * Plays 1500 random steps for each of twelve seeds, to reach states that no hand-written test
 * would think of. Each step changes the draw and the network, picks a window and perhaps does one
 * thing to it. After each step the boards on show must be reachable by fair play, and a settings
 * file saved in that step must read back to the same bytes. All choices come from one seeded
 * generator, so their order matters for repeating a run.
 */
#include "support/program_test.h"

#include <QAbstractButton>
#include <QApplication>

#include <random>

namespace {

/// A seeded monkey at all the windows, starting from a damaged settings file.
struct RandomPlay : ProgramTest, testing::WithParamInterface<int> {
    // From 0 to limit - 1. The limit must not be 0, as the remainder would be undefined.
    int below(std::size_t limit) { return int(random() % limit); }

    template <class Value>
    Value oneOf(std::initializer_list<Value> values)
    {
        return values.begin()[below(values.size())];
    }

    std::string oddText()
    {
        return oneOf<std::string>({"", " ", "-", "--", "1-2", "300-0-12.5", "9-x-\n9", "PC", "Jugador",
                                   "<b>&", "a\r\nb", "é漢😀", "0,5", std::string(400, '9'),
                                   std::string(1, '\0')});
    }

    std::string damagedFile()
    {
        std::string bytes;
        for (int line = 0; line < 8; ++line)
            bytes += oddText() + "\r\n";
        // Drops about one byte in 300, which may split a line end or a UTF-8 character.
        std::erase_if(bytes, [&](char) { return below(300) == 0; });
        // Three times in four the ninth line is a number from -1 to 6, otherwise odd text.
        return bytes + (below(4) ? std::to_string(below(8) - 1) : oddText());
    }

    tk::Point somewhereIn(const View& window)
    {
        // A quarter of the points fall anywhere, even outside the window; act drops those that do.
        if (below(4) == 0)
            return {15 + below(5000), 15 + below(6800)};
        if (&window == &menu)
            return oneOf({at::one, at::one, at::two, at::two, at::about, at::help});
        if (&window == &chooser)
            return oneOf({at::box(below(3)), at::bar(below(3)), at::swatch(below(20)), at::fondo, at::juego,
                          at::linea});
        // Two times in three it aims at play, and seven of those eight tries go to a cell, so that
        // games get finished.
        if (below(3))
            return below(8) ? at::cell(1 + below(9)) : at::jugar;
        return oneOf(
            {at::title, at::background, at::newGame, at::changeTurn, at::colours, at::nameX, at::clear});
    }

    void act()
    {
        pick = 1 + below(9);
        shell.online = below(2);
        // Repeated entries are weights: solo comes up three times in seven. If the window is not
        // shown, the step does nothing more.
        View& window = *oneOf({&menu, &solo, &solo, &solo, &duo, &duo, &chooser});
        if (!window.isShown())
            return;

        // One number picks the action, and each test below takes the next band of it, so the order
        // of the tests sets the odds. Clicks, from 16 to 69, are the most frequent.
        const int action = below(100);
        if (action < 15)
            return clock.advance(tk::Milliseconds(below(2500)));
        if (action < 16)
            return window.messageBox() ? void() : window.close();
        // An open popup menu or message box must be dealt with before any other input. A disabled
        // item or a separator closes the menu instead.
        if (QWidget* popup = QApplication::activePopupWidget()) {
            const QAction* item = popup->actions()[below(popup->actions().size())];
            if (item->isEnabled() && !item->isSeparator())
                return chooseFromMenu(item->text().remove('&').section('\t', 0, 0).toStdString());
            return void(popup->close());
        }
        if (const QMessageBox* box = window.messageBox())
            return window.answer(box->buttons().size() == 2 ? "No" : "Aceptar");

        const tk::Point point = somewhereIn(window);
        if (!window.surface().rect().contains(tk::toQt(point)))
            return;
        if (action < 70)
            return window.click(point, below(6) ? Qt::LeftButton : Qt::RightButton);
        if (action < 75)
            return window.doubleClick(point);
        if (action < 78)
            return window.wheelDown(point);

        // Clicks activate the window themselves, but type, key and paste do not.
        window.activate();
        if (action < 88)
            return window.type(oneOf({"1", "2", "3", "4", "5", "6", "7", "8", "9", " ", "\r", "ñ", "."}));
        if (action < 95)
            return window.key(
                oneOf({Qt::Key_Tab, Qt::Key_Backspace, Qt::Key_Left, Qt::Key_Home, Qt::Key_Escape}));
        window.paste(oddText());
    }

    /// The sides took turns, and nobody moved after a line was complete.
    static bool isLegal(std::string marks)
    {
        // Without the blanks between the rows, cell n is at index n - 1.
        std::erase(marks, ' ');
        const auto hasLine = [&](char side) {
            return std::ranges::any_of(winLines, [&](const WinLine& line) {
                return std::ranges::all_of(line.cells, [&](Cell cell) { return marks[cell - 1] == side; });
            });
        };
        const auto lead = std::ranges::count(marks, 'X') - std::ranges::count(marks, 'O');
        const bool xWon = hasLine('X'), oWon = hasLine('O');
        // Either side may start, so the lead is -1, 0 or 1. The winner moved last and cannot be
        // behind: "XXX OO. ..." has lead 1 and is legal, while "XXX OO. O.O" has lead -1 and is
        // not.
        return std::abs(lead) <= 1 && !(xWon && (oWon || lead < 0)) && !(oWon && lead > 0);
    }

    std::mt19937 random{unsigned(GetParam())};
};

INSTANTIATE_TEST_SUITE_P(, RandomPlay, testing::Range(0, 12));

} // namespace

TEST_P(RandomPlay, LeavesLegalBoardsAndAReadableFile)
{
    // Both must be set before start, which hands them to the new program.
    decimalSeparator = oneOf({'.', ','});
    disk.write(damagedFile());
    start();

    int savingSteps = 0;
    for (int step = 0; step < 1500; ++step) {
        act();
        settle();
        for (const View* game : {&solo, &duo}) {
            // Only the tall game layout has a board to read; the welcome layout is lower.
            if (game->isShown() && game->surface().height() > 400) {
                ASSERT_TRUE(isLegal(marks(*game))) << "step " << step << ": " << marks(*game);
            }
        }
        // Asking also empties the queue of events, so this counts the saves of this step alone.
        if (saves() > 0) {
            ++savingSteps;
            ASSERT_EQ(formatSettings(disk.record()), disk.bytes()) << "step " << step;
        }
    }
    // Without any save, the check of the file would have passed without ever running.
    EXPECT_GT(savingSteps, 0);
}
