/*
 * Lays out the frame, the two scores with a dash between them, the names and the clear button. The
 * controls are made with top 0, except for lblClear, and setTop places them for the current
 * layout. Clearing is left to the owner: the handler given to the constructor resets the scores
 * and calls show.
 */
#include "board/score_panel.h"

#include <string>
#include <utility>

namespace {

constexpr tk::Font scoreFont{tk::Family::calibri, 30};
constexpr tk::Font smallFont{tk::Family::calibri, 14.25};

} // namespace

// The tops come from setTop.
ScorePanel::ScorePanel(tk::Window& window, tk::Handler onClear)
    : shpCuadro(window, {{120, 0, 4335, 1095}})
    , lnCuadro(window, {{120, 0}, {4440, 0}})
    , lblClear(window, {.rect = {4080, 5520, 375, 375},
                        .caption = "x",
                        .font = smallFont,
                        .toolTip = " Borrar puntuaciones "})
    , nameO(window, {.rect = {2400, 0, 2055, 375}, .font = smallFont})
    , nameX(window, {.rect = {120, 0, 2055, 375}, .font = smallFont})
    , lblG(window, {.rect = {2175, 0, 225, 735}, .caption = "-", .font = scoreFont})
    , lblO(window, {.rect = {2400, 0, 2055, 735}, .caption = "0", .font = scoreFont})
    , lblX(window, {.rect = {120, 0, 2055, 735}, .caption = "0", .font = scoreFont})
{
    lblClear.onClick = std::move(onClear);
}

void ScorePanel::setTop(tk::Twips top)
{
    shpCuadro.setTop(top);
    for (tk::Label* label : {&lblX, &lblO, &lblG})
        label->setTop(top);

    // The names and the line above them keep 720 below the scores: a top of 5520 puts them at
    // 6240.
    const tk::Twips namesTop = top + 720;
    lnCuadro.setY(namesTop);
    nameX.setTop(namesTop);
    nameO.setTop(namesTop);
}

void ScorePanel::show(Scores scores)
{
    lblX.setCaption(std::to_string(scores.x));
    lblO.setCaption(std::to_string(scores.o));
}

void ScorePanel::listIn(ColouredControls& controls)
{
    // Includes lblClear, which setTop leaves out. The pointers are to members, so the panel must
    // not move while the list is in use.
    controls.juego.insert(controls.juego.end(),
                          {&shpCuadro, &lnCuadro, &lblX, &lblO, &lblG, &nameX, &nameO, &lblClear});
}
