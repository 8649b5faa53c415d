/*
 * Checks the main menu: its look, the legend and highlight under the pointer, the windows it
 * opens, its message boxes and the way it ends the program. The menu is started afresh for each
 * test, and the game windows are reached through it. A message box holds back the menu but not the
 * game windows, so tests answer it before they use the menu again.
 */
#include "support/program_test.h"

#include "toolkit/product.h"

#include <QApplication>

namespace {

struct Menu : ProgramTest {
    Menu() { start(); }

    /// The captions of the options that are dark grey.
    std::string highlighted()
    {
        std::string captions;
        // Each point is in a corner of one option, where the background shows and not the caption.
        // All matches are joined, so two highlighted options at once would show up as two
        // captions.
        for (const tk::Point corner : {tk::Point{660, 420}, {2580, 420}, {4500, 540}, {4500, 1380}})
            captions += menu.colourAt(corner) == tk::Colour{64, 64, 64} ? menu.text(corner) : "";
        return captions;
    }

    tk::Rect rectAt(tk::Point point) { return menu.surface().labelAt(tk::toQt(point))->rect(); }
};

} // namespace

TEST_F(Menu, StandsCentredWithItsPictureAndIcon)
{
    EXPECT_EQ(menu.surface().windowTitle(), "Menú - Tic Tac Toe Parvanel");
    EXPECT_EQ(menu.surface().geometry(), QRect(444, 350, 392, 199));
    EXPECT_EQ(menu.colourAt({2460, 1200}), tk::white);
    EXPECT_FALSE(menu.surface().windowIcon().pixmap(16).isNull());
}

TEST_F(Menu, TheLegendFollowsThePointerAndTheHighlightStaysOnTheLastOption)
{
    EXPECT_EQ(menu.text(at::legend), "Juega con 1 amigo.");
    EXPECT_EQ(highlighted(), "");

    // The steps build on each other: off the options the highlight stays on the last one, and the
    // sizes set by "?" last until the pointer reaches "!".
    const struct {
        tk::Point point;
        const char *legend, *option;
        bool helpIsLarge;
    } path[] = {
        {at::one, "Juega Solo.", "1", false},      {at::background, "BIENVENIDO", "1", false},
        {at::help, "Consultar Ayuda.", "?", true}, {at::two, "Juega con un amigo.", "2", true},
        {at::legend, "BIENVENIDO", "2", true},     {at::about, "Acerca del juego.", "!", false},
    };
    for (const auto& [point, legend, option, helpIsLarge] : path) {
        menu.hover(point);
        EXPECT_EQ(menu.text(at::legend), legend);
        EXPECT_EQ(highlighted(), option);
        // The two labels trade sizes: one of them is 855 wide and the other 735.
        EXPECT_EQ(rectAt(at::about),
                  (helpIsLarge ? tk::Rect{4440, 480, 735, 735} : tk::Rect{4440, 360, 855, 855}));
        EXPECT_EQ(rectAt(at::help),
                  (helpIsLarge ? tk::Rect{4440, 1320, 855, 855} : tk::Rect{4440, 1320, 735, 735}));
    }
}

TEST_F(Menu, AnOpenGameWindowIsOnlyRestoredAndBroughtToTheFront)
{
    for (View* game : {&solo, &duo}) {
        play(*game);
        mark(*game, "5");
        game->surface().showMinimized();
        open(*game);
        EXPECT_FALSE(game->surface().isMinimized());
        EXPECT_TRUE(game->surface().isActiveWindow());
        // The mark is still there, so it is the same window and not a new one.
        EXPECT_EQ(marks(*game), "... .X. ...");
    }
}

TEST_F(Menu, TheAboutBoxNamesTheMakerAndBlocksTheMenuOnly)
{
    play(duo);
    menu.click(at::about);
    ASSERT_TRUE(menu.messageBox());
    EXPECT_EQ(menu.messageBox()->text(),
              "Tic Tac Toe Parvanel\n\nBrisvale's Redivava\nTic Tac Toe Parvanel: Versión 2.6");
    EXPECT_FALSE(menu.messageBox()->iconPixmap().isNull());

    // While the box is open this click on the menu does nothing, but the game already open still
    // takes a mark.
    open(solo);
    EXPECT_FALSE(solo.exists());
    mark(duo, "1");
    EXPECT_EQ(marks(duo), "X.. ... ...");
}

TEST_F(Menu, HelpOpensThePageOnlyWithANetwork)
{
    shell.online = false;
    menu.click(at::help);
    ASSERT_TRUE(menu.messageBox());
    EXPECT_EQ(menu.messageBox()->text(), "Se requiere una conexión a Internet, intente más tarde.");
    EXPECT_EQ(menu.messageBox()->icon(), QMessageBox::Information);
    menu.answer("Aceptar");

    // An unknown state comes first, then a known connection. Neither shows a box, and the single
    // entry expected below means that only one of the two clicks opens the page.
    for (const std::optional<bool> online : {std::optional<bool>(), {true}}) {
        shell.online = online;
        menu.click(at::help);
        EXPECT_FALSE(menu.messageBox());
    }
    EXPECT_EQ(shell.opened, std::vector{std::string(product::helpHost) + "/tic-tac-toe-help.html"});
}

TEST_F(Menu, ABoxEndsThePressThatItCutsShort)
{
    const auto looksPressed = [&] { return menu.colourAt({615, 1200}) == tk::white; };
    // The press is still held when closing brings up the question. After "No" the label must look
    // released, and the late release must not open a game.
    menu.press(at::one);
    EXPECT_TRUE(looksPressed());
    menu.close();
    menu.answer("No");
    EXPECT_FALSE(looksPressed());
    menu.release(at::one);
    EXPECT_FALSE(solo.exists());
}

TEST_F(Menu, ClosingAsksAndThenEndsEverythingWithoutSaving)
{
    // Sets up as much as can be open at once: both games, the chooser and the box that tells the
    // level.
    play(solo);
    play(duo);
    duo.click(at::colours);
    solo.click(at::difficulty);
    chooseFromMenu("Dificultad actual");
    duo.click(at::nameX);

    menu.close();
    ASSERT_TRUE(menu.messageBox());
    EXPECT_EQ(menu.messageBox()->windowTitle(), "Tic Tac Toe Parvanel");
    EXPECT_EQ(menu.messageBox()->text(), "¿Está seguro de cerrar el juego?");
    EXPECT_EQ(menu.messageBox()->icon(), QMessageBox::Question);
    menu.answer("No");
    // "No" must leave every window as it was.
    EXPECT_TRUE(menu.isShown() && solo.isShown() && duo.isShown() && chooser.isShown());

    saves();
    menu.close();
    menu.answer("Sí");
    EXPECT_TRUE(std::ranges::none_of(QApplication::topLevelWidgets(), &QWidget::isVisible));
    // No timer may be left running once the windows are gone.
    EXPECT_TRUE(clock.isIdle());
    EXPECT_EQ(saves(), 0);
}
