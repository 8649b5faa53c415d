#pragma once

#include "colours/colour_scheme.h"
#include "colours/colour_text.h"
#include "toolkit/label.h"
#include "toolkit/line.h"
#include "toolkit/option_button.h"
#include "toolkit/scroll_bar.h"
#include "toolkit/shape.h"
#include "toolkit/text_box.h"
#include "toolkit/window.h"

#include <array>
#include <functional>

/// Gives the coloured controls of the game window that `ventanaColor` names, or null while it is closed.
using FindTarget = std::function<const ColouredControls*()>;

/// The colour chooser's window. It edits one role of the target game window, and applies and saves every
/// change at once. Its own background is the preview.
class frmColores final : public tk::Window {
public:
    frmColores(Settings& settings, FindTarget findTarget, bool& modoTexto);

    /// Loads the boxes, the scroll bars and the preview from the target's stored colour.
    void refresh();

private:
    void onScrollChange(int channel);
    void onTextChange(int channel);
    void onSwatchClick(tk::Colour colour);
    void onOptionClick();

    /// Commits: applies the preview to the target, stores the colour text and saves.
    void iChangeColor();

    void writeBoxes(const ChannelTexts& texts);
    void writeScrollBars();
    void showPreview();

    Role role() const;
    std::string& storedText() const;
    ChannelTexts storedParts() const;

    /// A channel's box text; while that is refused, its scroll bar's value stands in.
    std::string channelText(int channel) const;
    std::uint8_t channelValue(int channel) const;

    Settings& settings;
    FindTarget findTarget;

    /// Text mode: the boxes drive and the scroll bars follow. Otherwise it is the other way round.
    bool& modoTexto;

    tk::Label Label1;
    std::array<tk::Shape, channelCount> Shape; ///< the frames of the markers
    std::array<tk::Label, channelCount> Label; ///< the red, green and blue markers
    tk::Line Line1;
    std::array<tk::Label, 20> lblColor; ///< the swatches
    std::array<tk::ScrollBar, channelCount> HScroll;
    std::array<tk::TextBox, channelCount> txtColor;
    std::array<tk::OptionButton, 3> Option; ///< in the order of `Role`
};
