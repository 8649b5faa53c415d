/*
 * Loads the settings during construction and runs two independent animations, the title's fade and
 * the growth of the bars. The bars set the length of the splash: when they are done, Timer3
 * starts, and its tick calls the hand-over.
 */
#include "startup/frm_inicio.h"

#include "toolkit/product.h"

#include <utility>

using namespace std::chrono_literals;

namespace {

constexpr tk::Size size{7815, 4455};
constexpr tk::Colour growingBar{64, 64, 64};
constexpr tk::Colour crossedBar{20, 20, 20};

} // namespace

frmInicio::frmInicio(Settings& settings, tk::Clock& clock, tk::Handler handOver)
    : Window({.kind = Kind::splash, .caption = product::title, .clientSize = size})
    , Image1(*this, {1200, 480, 1815, 1815}, "logo")
    , Shape3(*this, {.rect = {480, 3240, 495, 495}, .filled = true, .visible = false})
    , Shape4(*this, {.rect = {0, 0, size.width, size.height}})
    , lblWord(*this, {.rect = {1200, 2400, 5685, 735},
                      .caption = product::title,
                      .font = {tk::Family::comicSans, 26.25},
                      .colour = tk::white,
                      .align = tk::Label::Align::left,
                      .visible = false}) // White on white is not worth a wait for the fonts.
    , Shape2(*this, {.rect = {480, 0, 495, 15}, .colour = growingBar, .filled = true})
    , Shape1(*this, {.rect = {7800, 3240, 15, 495}, .colour = growingBar, .filled = true})
    , Timer1(clock, {30ms}, [this] { fadeTitle(); })
    , Timer2(clock, {30ms}, [this] { growBars(); })
    , Timer3(clock, {.interval = 500ms, .enabled = false}, std::move(handOver))
{
    settings.load();
}

void frmInicio::fadeTitle()
{
    // Steps of 10 from 250 meet 0 exactly after 25 ticks, and the next tick stops the timer. A
    // start that is not a multiple of 10 would wrap around instead.
    if (tono == 0)
        return Timer1.setEnabled(false);
    tono -= 10;
    lblWord.setColour({tono, tono, tono});
    lblWord.setVisible(true);
}

void frmInicio::growBars()
{
    tk::Rect down = Shape2.rect();
    tk::Rect across = Shape1.rect();
    // The height starts at 15 and reaches 4815 after 40 steps of 120.
    if (down.height >= 4815) {
        Timer2.setEnabled(false);
        Timer3.setEnabled(true);
        return;
    }

    down.height += 120;
    // The left edge moves by as much as the width grows, so the right edge stays at 7815.
    across.left -= 200;
    across.width += 200;
    Shape2.setRect(down);
    Shape1.setRect(across);

    // Steps 35 and 36 put the left edge at 800 and 600. The range is wider than a step of 200, so
    // it cannot be jumped over.
    if (across.left >= 480 && across.left <= 960) {
        Shape3.setVisible(true);
        Shape2.setColour(crossedBar);
        Shape1.setColour(crossedBar);
    }
}
