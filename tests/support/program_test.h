#pragma once

#include "startup/program.h"
#include "support/manual_clock.h"
#include "support/places.h"
#include "support/settings_folder.h"
#include "support/view.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace std::chrono_literals;

/// A shell without a network or a browser of its own. Its About box is the real one.
struct FakeShell final : tk::Shell {
    void ShellExecuteA(std::string_view address) override { opened.emplace_back(address); }
    bool IsNetworkAlive() override { return online.value(); }

    std::optional<bool> online = true; ///< without a value, asking fails
    std::vector<std::string> opened;
};

/// The whole program on a clock, a draw, a shell and a settings file that belong to the test.
class ProgramTest : public testing::Test {
protected:
    ProgramTest();
    ~ProgramTest() override;

    /// Starts the program anew, as far as the splash.
    void launch();

    /// Starts the program anew, as far as the menu: on the file as it is, or on these settings.
    void start();
    void start(const Module1& stored);

    /// Opens a game window from the menu; `play` presses "JUGAR" as well.
    void open(View& game);
    void play(View& game);

    /// Clicks cells, such as "159".
    static void mark(View& game, std::string_view cells);

    /// The marks row by row, such as "XO. ... ..X".
    static std::string marks(const View& game);

    /// Both scores, such as "2-1".
    static std::string scores(const View& game);

    /// Both name labels, such as "Ana|Eva".
    static std::string names(const View& game);

    static bool isEditing(const View& game);

    /// How often the settings file was replaced since this was last asked.
    int saves();

    SettingsFolder disk;
    ManualClock clock;
    FakeShell shell;
    Cell pick = 1; ///< the cell that the random draw names
    char decimalSeparator = '.';

    View splash = View::of<frmInicio>();
    View menu = View::of<frmMenu>();
    View solo = View::of<frmSolo>();
    View duo = View::of<frmTTT>();
    View chooser = View::of<frmColores>();

private:
    int folderWatch;
    std::optional<Program> program;
};
