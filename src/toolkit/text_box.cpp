#include "toolkit/text_box.h"

#include "toolkit/platform.h"
#include "toolkit/surface.h"
#include "toolkit/to_qt.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>

#include <algorithm>
#include <optional>

namespace tk {
namespace {

/// As much of a typed or pasted text as may enter a box that has `room` for more characters.
QString admitted(const QString& input, qsizetype room)
{
    const auto lineEnd = std::ranges::find_if(input, [](QChar c) { return c == u'\r' || c == u'\n'; });
    const std::string line = input.first(lineEnd - input.begin()).toStdString();
    return toQt(fromAnsi(toAnsi(line))).left(std::max<qsizetype>(room, 0));
}

void setPaletteColour(QWidget& widget, QPalette::ColorRole role, Colour colour)
{
    QPalette palette = widget.palette();
    palette.setColor(role, toQt(colour));
    widget.setPalette(palette);
}

} // namespace

class TextBox::Widget final : public QLineEdit {
public:
    Widget(TextBox& owner, int limit)
        : owner(owner)
        , limit(limit)
    {
        connect(this, &QLineEdit::textEdited, this, &Widget::reviewEdit);
    }

    void write(const QString& text)
    {
        // Qt's own limit would cut a text that the program sets.
        if (text.size() > maxLength())
            setMaxLength(int(text.size()));
        settled = text;
        setText(text);
    }

private:
    /// Keys, the clipboard and input methods all end up here, after Qt has let their text in.
    void reviewEdit()
    {
        // An undo only brings back what the box held before.
        if (!isRedoAvailable())
            correctInput();
        if (std::exchange(settled, text()) != text())
            owner.surface.run(owner.onChange);
    }

    void correctInput()
    {
        const QString edited = text();

        // What the edit put in ends at the caret; the text around it was there before.
        const qsizetype afterCaret = std::min(edited.size() - cursorPosition(), settled.size());
        const qsizetype tail =
            std::mismatch(edited.rbegin(), edited.rbegin() + afterCaret, settled.crbegin()).first -
            edited.rbegin();
        const qsizetype head =
            std::mismatch(edited.begin(), edited.end() - tail, settled.cbegin(), settled.cend() - tail)
                .first -
            edited.begin();

        const QString input = edited.sliced(head, edited.size() - head - tail);
        const QString beforeCaret = edited.first(head) + admitted(input, limit - head - tail);
        const QString result = beforeCaret + edited.last(tail);
        if (result != edited) {
            setText(result);
            setCursorPosition(int(beforeCaret.size()));
        }
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        if (owner.surface.run(owner.onKeyPress, *event) == Key::passed)
            QLineEdit::keyPressEvent(event);
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        lastPress = event->timestamp();
        QLineEdit::mousePressEvent(event);
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        // The first click may have fallen on something else, such as the label that showed this box.
        const auto interval = quint64(QApplication::doubleClickInterval());
        if (event->button() != Qt::LeftButton || !lastPress || event->timestamp() - *lastPress > interval)
            return mousePressEvent(event);
        QLineEdit::mouseDoubleClickEvent(event);
        owner.surface.run(owner.onDoubleClick);
    }

    TextBox& owner;
    int limit;
    QString settled; ///< the text before the edit under review
    std::optional<quint64> lastPress;
};

TextBox::TextBox(Window& window, const Design& design)
    : Control(window, design.rect, std::make_unique<Widget>(*this, design.maxLength))
{
    edit().write(toQt(design.text));
    edit().setFont(toQt(design.font));
    edit().setAlignment(Qt::AlignCenter);
    edit().setAcceptDrops(false); // A drop would change the text of a box that lacks the focus.
    edit().setVisible(design.visible);
    setPaletteColour(edit(), QPalette::Text, design.colour);
    setBackColour(design.backColour);
}

std::string TextBox::text() const
{
    return edit().text().toStdString();
}

void TextBox::setText(std::string_view text)
{
    edit().write(toQt(text));
    surface.run(onChange);
}

void TextBox::setBackColour(Colour colour)
{
    setPaletteColour(edit(), QPalette::Base, colour);
}

TextBox::Widget& TextBox::edit() const
{
    return static_cast<Widget&>(widget());
}

} // namespace tk
