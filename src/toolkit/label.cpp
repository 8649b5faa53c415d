/*
 * Paints one line of text in layers: background, caption, then the pressed frame, each only if it
 * applies. The setters in the header change the state, and paint() reads it anew.
 */
#include "toolkit/label.h"

#include "toolkit/canvas.h"

namespace tk {
namespace {

constexpr Colour greyed{144, 144, 144};

Colour contrastTo(Colour colour)
{
    // qGray() weighs green most: pure red gives 87 and gets white, while the 144 of `greyed` gets
    // black.
    return qGray(colour.red, colour.green, colour.blue) < 128 ? white : black;
}

Rect inset(Rect rect, Twips margin)
{
    return {rect.left + margin, rect.top + margin, rect.width - 2 * margin, rect.height - 2 * margin};
}

} // namespace

Label::Label(Window& window, const Design& design)
    : Box(window, design.rect, design.colour, design.visible)
    , caption_(design.caption)
    , font(design.font)
    , backColour(design.backColour)
    , align(design.align)
    , toolTip_(design.toolTip)
{
}

void Label::paint(Canvas& canvas) const
{
    if (backColour)
        canvas.fill(rect(), *backColour);
    if (!caption_.empty())
        canvas.text(rect(), caption_, font, enabled_ ? colour() : greyed, align);
    // Just inside the edge, where a frame drawn around the label does not hide it.
    if (pressedLook)
        canvas.frame(inset(rect(), pixel), contrastTo(backColour.value_or(canvas.background())));
}

} // namespace tk
