/*
 * Edits a name in a text box that is hidden except between open and close. Changes go to onRename
 * as they happen, so closing has nothing to hand over. The focus handlers swap the default name
 * for an empty box and back.
 */
#include "board/name_editor.h"

#include "toolkit/application.h"

#include <utility>

NameEditor::NameEditor(tk::Window& window, tk::Rect rect, tk::Font font, OnRename onRename)
    : txtEdit(window, {.rect = rect,
                       .font = font,
                       .colour = tk::buttonText(),
                       .backColour = tk::buttonFace(),
                       .maxLength = 15,
                       .visible = false})
{
    txtEdit.onChange = [this, onRename = std::move(onRename)] { onRename(txtEdit.text()); };
    txtEdit.onGotFocus = [this] { onGotFocus(); };
    txtEdit.onLostFocus = [this] { onLostFocus(); };
    txtEdit.onKeyPress = [this](char16_t key) { return onKeyPress(key); };
    txtEdit.onDoubleClick = [this] { txtEdit.setText(""); };
}

void NameEditor::open(std::string_view name, std::string_view newDefaultName)
{
    // Must be set before setFocus, because onGotFocus compares the text with it.
    defaultName = newDefaultName;
    txtEdit.setText(name);
    txtEdit.show();
    txtEdit.setFocus();
}

void NameEditor::close()
{
    txtEdit.hide();
}

void NameEditor::onGotFocus()
{
    if (txtEdit.text() == defaultName)
        txtEdit.setText("");
}

void NameEditor::onLostFocus()
{
    // Puts the default back before hiding, so the box is not left without a name.
    if (txtEdit.text().empty())
        txtEdit.setText(defaultName);
    close();
}

tk::Key NameEditor::onKeyPress(char16_t key)
{
    // Enter closes the box; other keys pass on to it as typing.
    if (key != u'\r')
        return tk::Key::passed;
    close();
    return tk::Key::swallowed;
}
