/*
 * Turns input from text boxes, scroll bars and swatches into one colour, shown as the window's
 * background. A change is copied to the matching control, shown by showPreview and committed by
 * iChangeColor. The commit hands the background to the target but builds the stored text from the
 * boxes, so the preview must be up to date first. Loading runs the other way, from the settings
 * record to the boxes and from them to the scroll bars.
 */
#include "colours/frm_colores.h"

#include "settings/numbers.h"
#include "toolkit/control_array.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::array<tk::Colour, 20> palette{{
    {0, 0, 0},       {127, 127, 127}, {136, 0, 21},    {237, 28, 36},   {255, 128, 0},
    {255, 242, 0},   {34, 177, 76},   {0, 128, 255},   {0, 62, 232},    {163, 73, 164},
    {255, 255, 255}, {195, 195, 195}, {185, 122, 87},  {255, 174, 201}, {255, 201, 14},
    {239, 228, 176}, {181, 230, 29},  {153, 217, 234}, {112, 146, 190}, {200, 191, 231},
}};

constexpr std::array<tk::Colour, channelCount> markerColours{{{255, 0, 0}, {0, 255, 0}, {0, 0, 255}}};
constexpr std::array roleCaptions{"Fondo", "Juego", "Linea"};
constexpr tk::Colour refusedColour{255, 128, 128};

constexpr tk::Rect inRow(int channel, tk::Twips left, tk::Twips width)
{
    return {left, 480 + 480 * channel, width, 495};
}

constexpr tk::Rect markerRect(int channel)
{
    return inRow(channel, 120, 495);
}

constexpr tk::Rect swatchRect(int swatch)
{
    // Ten swatches fill a row: swatch 13 has left 120 + 480 * 3 = 1560 and top 2160 + 480 * 1 =
    // 2640.
    return {120 + 480 * (swatch % 10), 2160 + 480 * (swatch / 10), 495, 495};
}

bool isAccepted(std::string_view boxText)
{
    // A text without a leading number reads as 0, so an empty box is accepted. "255.4" is refused,
    // although it would round to 255.
    const double number = readLeadingNumber(boxText);
    return number >= 0 && number <= channelMaximum;
}

} // namespace

frmColores::frmColores(Settings& settings, FindTarget findTarget, bool& modoTexto)
    : Window({.caption = "Cambio de Fondo", .place = tk::Point{3300, 2445}, .clientSize = {5055, 3735}})
    , settings(settings)
    , findTarget(std::move(findTarget))
    , modoTexto(modoTexto)
    , Label1(*this, {.rect = {120, 120, 2775, 375},
                     .caption = "COLOR SELECCIONADO:",
                     .font = {tk::Family::calibri, 14.25},
                     .align = tk::Label::Align::left})
    , Shape(tk::controlArray<channelCount>([this](int i) { return tk::Shape(*this, {markerRect(i)}); }))
    , Label(tk::controlArray<channelCount>([this](int i) {
        return tk::Label(*this, {.rect = markerRect(i), .backColour = markerColours[i]});
    }))
    , Line1(*this, {{120, 2040}, {4920, 2040}})
    , lblColor(tk::controlArray<palette.size()>(
          [this](int i) { return tk::Label(*this, {.rect = swatchRect(i), .backColour = palette[i]}); }))
    , HScroll(tk::controlArray<channelCount>([this](int i) {
        return tk::ScrollBar(*this, {.rect = inRow(i, 600, 3495), .maximum = channelMaximum, .value = 255});
    }))
    , txtColor(tk::controlArray<channelCount>([this](int i) {
        return tk::TextBox(*this,
                           {.rect = inRow(i, 4080, 855), .text = "255", .font = {tk::Family::arial, 18}});
    }))
    , Option(tk::controlArray<roleCaptions.size()>([this](int i) {
        return tk::OptionButton(*this, {.rect = {120 + 1620 * i, 3240, 1575, 375},
                                        .caption = roleCaptions[i],
                                        .font = {tk::Family::calibri, 12},
                                        .selected = Role(i) == Role::Fondo});
    }))
{
    // Handlers reach into the other controls, so they are attached once all of these exist.
    for (int i = 0; i < channelCount; ++i) {
        HScroll[i].onChange = [this, i] { onScrollChange(i); };
        HScroll[i].onGotFocus = [&modoTexto] { modoTexto = false; };
        txtColor[i].onChange = [this, i] { onTextChange(i); };
        txtColor[i].onGotFocus = [&modoTexto] { modoTexto = true; };
    }
    for (std::size_t i = 0; i < palette.size(); ++i)
        lblColor[i].onClick = [this, i] { onSwatchClick(palette[i]); };
    for (tk::OptionButton& option : Option)
        option.onClick = [this] { onOptionClick(); };

    refresh();
}

void frmColores::refresh()
{
    writeBoxes(storedParts());
    writeScrollBars();
    showPreview();
}

// A write into a box or a scroll bar runs its change handler. Each of the two handlers acts in its own mode
// only, so a change never travels back to the control that it came from.

void frmColores::onScrollChange(int channel)
{
    if (modoTexto)
        return;
    txtColor[channel].setText(std::to_string(HScroll[channel].value()));
    showPreview();
    iChangeColor();
}

void frmColores::onTextChange(int channel)
{
    if (!modoTexto)
        return;
    // Typing "300" commits 3 and 30 on the way and is then refused. The return leaves the scroll
    // bar at 30, which is what channelText gives if another channel commits meanwhile.
    if (!isAccepted(txtColor[channel].text()))
        return txtColor[channel].setBackColour(refusedColour);
    HScroll[channel].setValue(channelValue(channel));
    showPreview();
    iChangeColor();
    txtColor[channel].setBackColour(tk::white);
}

void frmColores::onSwatchClick(tk::Colour colour)
{
    // This first commit applies the new colour while the boxes still hold the old texts, which are
    // what it stores. The new text is stored by the handlers that the writes below run: the boxes'
    // in text mode, otherwise the scroll bars'.
    setBackColour(colour);
    iChangeColor();
    writeBoxes({std::to_string(colour.red), std::to_string(colour.green), std::to_string(colour.blue)});
    writeScrollBars();
}

void frmColores::onOptionClick()
{
    // Text mode makes the box writes update the scroll bars, the preview and the target. Each
    // write commits: going from 250-250-250 to a role with 237-28-36 stores 237-250-250, then
    // 237-28-250, then 237-28-36. That works because storedParts has copied the parts beforehand.
    modoTexto = true;
    writeBoxes(storedParts());
}

void frmColores::iChangeColor()
{
    // A closed target is skipped, but its colour is still stored and saved below.
    if (const ColouredControls* target = findTarget())
        iApplyColor(*target, role(), backColour());
    storedText() = iColorText({channelText(0), channelText(1), channelText(2)}, settings.decimalSeparator);
    settings.iSaveConf();
}

void frmColores::writeBoxes(const ChannelTexts& texts)
{
    for (int i = 0; i < channelCount; ++i)
        txtColor[i].setText(texts[i]);
}

void frmColores::writeScrollBars()
{
    for (int i = 0; i < channelCount; ++i)
        HScroll[i].setValue(channelValue(i));
}

void frmColores::showPreview()
{
    setBackColour({channelValue(0), channelValue(1), channelValue(2)});
}

Role frmColores::role() const
{
    // The position in Option is the role's value. One option must be selected, or the result lies
    // past the last role.
    return Role(std::ranges::find_if(Option, &tk::OptionButton::selected) - Option.begin());
}

std::string& frmColores::storedText() const
{
    return colourText(settings.record, settings.record.ventanaColor, role());
}

ChannelTexts frmColores::storedParts() const
{
    // The default text is split on every call, even when it is not needed, and must have three
    // parts.
    return splitColourText(storedText()).value_or(*splitColourText(defaultColourText(role())));
}

std::string frmColores::channelText(int channel) const
{
    const std::string text = txtColor[channel].text();
    return isAccepted(text) ? text : std::to_string(HScroll[channel].value());
}

std::uint8_t frmColores::channelValue(int channel) const
{
    // The accepted range of 0 to 255 makes the cast fit. Halves go to the even neighbour: "30.5"
    // gives 30 and "31.5" gives 32.
    return std::uint8_t(roundToEven(readLeadingNumber(channelText(channel))));
}
