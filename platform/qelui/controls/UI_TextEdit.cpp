/*
 * Puts one interface over two Qt editors, a line edit and a plain text edit for several lines.
 * MakeWidget picks the widget once from the styles, and after that mLine and mLines tell each
 * method which one it has. Edits by the user reach OnEdited, which marks them as uncommitted and
 * sends an interactive change; CommitEdit later sends the final one. Changes made by the program
 * must not take that path, so signals that would report them are blocked.
 */
#include "qelui/controls/UI_TextEdit.h"

#include "qelui/qt/Conversions.h"
#include "qelui/qt/PlainText.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyleOptionFrame>
#include <QStylePainter>
#include <optional>

namespace qelui::controls {

namespace {

// The same as around a single line.
constexpr int kTextMargin = 2;

template <typename Edit>
class WithOptionalFocusFrame : public Edit {
public:
    using Edit::Edit;

    bool drawsFocus = true;

protected:
    void initStyleOption(QStyleOptionFrame* option) const override
    {
        Edit::initStyleOption(option);
        if (!drawsFocus)
            option->state &= ~QStyle::State_HasFocus;
    }
};

UI_TextEdit::Selection SelectionOf(const QLineEdit& line)
{
    // selectionStart is -1 without a selection, so the caret then stands for both ends.
    if (line.hasSelectedText())
        return {static_cast<size_t>(line.selectionStart()), static_cast<size_t>(line.selectionEnd())};
    const auto caret = static_cast<size_t>(line.cursorPosition());
    return {caret, caret};
}

// Qt drops the selection of a line that loses the focus to another control, and a button that replaces the
// selected text is clicked just then: the selection as it was is kept until the focus comes back.
class LineEdit : public WithOptionalFocusFrame<QLineEdit> {
public:
    using WithOptionalFocusFrame::WithOptionalFocusFrame;

    std::optional<UI_TextEdit::Selection> keptSelection;

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        keptSelection.reset();
        QLineEdit::focusInEvent(event);
    }

    void focusOutEvent(QFocusEvent* event) override
    {
        // For these Qt keeps the selection itself, and a context menu may still change it.
        const bool keepsItself =
            event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason;
        // Read before the base class runs, since that is what clears the selection.
        if (!keepsItself)
            keptSelection = SelectionOf(*this);
        QLineEdit::focusOutEvent(event);
    }
};

// Has the frame of a single line, since Qt's frame for several does not show the focus.
class LinesEdit : public WithOptionalFocusFrame<QPlainTextEdit> {
public:
    using WithOptionalFocusFrame::WithOptionalFocusFrame;

private:
    bool event(QEvent* event) override
    {
        // Only the frame is painted here; the text belongs to the viewport, which gets its own
        // paint event.
        if (event->type() != QEvent::Paint || frameShape() == NoFrame)
            return QPlainTextEdit::event(event);
        QStyleOptionFrame option;
        initStyleOption(&option);
        QStylePainter(this).drawPrimitive(QStyle::PE_PanelLineEdit, option);
        return true;
    }
};

std::unique_ptr<QWidget> MakeWidget(TextEditStyles styles, QWidget* parent)
{
    // NoEcho wins over Multiline, as QPlainTextEdit has no password mode.
    if (styles.Has(TextEditStyle::Multiline) && !styles.Has(TextEditStyle::NoEcho))
        return std::make_unique<LinesEdit>(parent);
    return std::make_unique<LineEdit>(parent);
}

} // namespace

UI_TextEdit::UI_TextEdit(TextEditStyles styles, ui::UI_Container* parent)
    : UI_InteractiveControlView(MakeWidget(styles, WidgetParentFor(parent)), parent)
    , mLine(qobject_cast<QLineEdit*>(&GetWidget()))
    , mLines(qobject_cast<QPlainTextEdit*>(&GetWidget()))
{
    if (mLine)
        SetUpLine(styles);
    else
        SetUpLines(styles);
}

void UI_TextEdit::SetUpLine(TextEditStyles styles)
{
    // Qt would cut the text off at some 32,000 characters.
    mLine->setMaxLength(std::numeric_limits<int>::max());
    mLine->setReadOnly(styles.Has(TextEditStyle::ReadOnly));
    if (styles.Has(TextEditStyle::NoEcho))
        mLine->setEchoMode(QLineEdit::Password);
    // textEdited leaves out changes made with setText, so SetValue needs no blocker for a line.
    QObject::connect(mLine, &QLineEdit::textEdited, GetSignalContext(), [this] { OnEdited(); });
}

void UI_TextEdit::SetUpLines(TextEditStyles styles)
{
    mLines->setTabChangesFocus(true);
    mLines->document()->setDocumentMargin(kTextMargin);
    mLines->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (!styles.Has(TextEditStyle::Scrolling))
        mLines->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // setReadOnly would allow selecting with the mouse only; these flags keep the keyboard working
    // too.
    if (styles.Has(TextEditStyle::ReadOnly))
        mLines->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QObject::connect(mLines, &QPlainTextEdit::textChanged, GetSignalContext(), [this] { OnEdited(); });
}

WideString UI_TextEdit::GetValue() const
{
    if (mLine)
        return qt::ToWideString(mLine->text());

    // Qt's plain text would also turn no-break spaces into spaces.
    QString text = mLines->document()->toRawText();
    // Raw text has U+2029 between paragraphs and U+2028 at breaks within one. Each becomes a
    // single line feed, so offsets into the text stay the same.
    return qt::ToWideString(
        text.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n'));
}

void UI_TextEdit::SetValue(WideStringView text)
{
    if (mLine) {
        mLine->setText(qt::ToQString(text));
    } else {
        // Unlike textEdited, textChanged also reports what the program sets.
        const QSignalBlocker notTheUsers(mLines);
        mLines->setPlainText(qt::ToQString(text));
    }
    const size_t caret = UI_HasKeyboardFocus() ? text.size() : 0;
    SetSelection({caret, caret});
}

UI_TextEdit::Selection UI_TextEdit::GetSelection() const
{
    if (mLines)
        return {static_cast<size_t>(mLines->textCursor().selectionStart()),
            static_cast<size_t>(mLines->textCursor().selectionEnd())};
    const auto& line = GetWidgetAs<LineEdit>();
    // Without the focus, the selection kept at focus-out stands in for the one that Qt has
    // dropped.
    return line.keptSelection ? *line.keptSelection : SelectionOf(line);
}

void UI_TextEdit::SetSelection(Selection selection)
{
    // A document counts a closing paragraph separator even when it is empty, hence the 1. Both
    // ends are cut to the length: 3 to 100 in a text of 5 becomes 3 to 5.
    const size_t length = mLine ? mLine->text().size() : mLines->document()->characterCount() - 1;
    const int start = static_cast<int>(std::min(selection.start, length));
    const int end = static_cast<int>(std::min(selection.end, length));
    if (mLines) {
        QTextCursor cursor = mLines->textCursor();
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        mLines->setTextCursor(cursor);
        return;
    }

    if (start == end)
        mLine->setCursorPosition(start);
    else
        mLine->setSelection(start, end - start);
    // While the focus is elsewhere GetSelection answers from the kept copy, which would otherwise
    // be out of date.
    if (auto& line = GetWidgetAs<LineEdit>(); line.keptSelection)
        line.keptSelection = SelectionOf(line);
}

void UI_TextEdit::SetAlignment(penrake::TextAlignment alignment)
{
    // setAlignment replaces the vertical part too, so the centring is given again.
    if (mLine)
        return mLine->setAlignment(qt::ToQAlignment(alignment) | Qt::AlignVCenter);

    // Starts from the current option, so that wrapping and the rest stay as they are.
    QTextOption option = mLines->document()->defaultTextOption();
    option.setAlignment(qt::ToQAlignment(alignment));
    const QSignalBlocker notTheUsers(mLines);
    mLines->document()->setDefaultTextOption(option);
}

void UI_TextEdit::SetDisplayBorder(bool displays)
{
    if (mLine)
        mLine->setFrame(displays);
    else
        mLines->setFrameShape(displays ? QFrame::StyledPanel : QFrame::NoFrame);
}

void UI_TextEdit::SetSuppressFocusDrawing(bool suppresses)
{
    if (mLine)
        GetWidgetAs<LineEdit>().drawsFocus = !suppresses;
    else
        GetWidgetAs<LinesEdit>().drawsFocus = !suppresses;
}

void UI_TextEdit::CommitEdit()
{
    // Cleared before sending: a second call sends nothing, and the control may be gone afterwards.
    if (std::exchange(mUncommitted, false))
        SendChanged();
}

void UI_TextEdit::OnEdited()
{
    // Set first, so that a client can commit from within the interactive message.
    mUncommitted = true;
    SendChangedInteractively();
}

} // namespace qelui::controls
