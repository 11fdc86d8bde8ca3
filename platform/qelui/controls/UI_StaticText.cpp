/*
 * Shows plain text in a Qt label that does its own painting. SetValue stores the text in the label
 * and, beside it, a copy with the mnemonic marked; on each paint ShownText picks between the two
 * after cutting the text to one line and to the width, unless it wraps. QLabel does not know the
 * marked copy or the truncation, so a change to either needs an explicit repaint.
 */
#include "qelui/controls/UI_StaticText.h"

#include "qelui/qt/Conversions.h"
#include "qelui/qt/PlainText.h"

#include <QLabel>
#include <QPainter>

namespace qelui::controls {

namespace {

QString FirstLineOf(const QString& lines)
{
    // Without a line feed indexOf gives -1, and left(-1) returns the whole string.
    return lines.left(lines.indexOf(u'\n'));
}

// Qt's own label cannot truncate, and underlines a mnemonic only when it may act on it too.
class Label : public QLabel {
public:
    using QLabel::QLabel;

    /// The text with its mnemonic marked; empty when it has none.
    QString marked;
    penrake::TextTruncation truncation = penrake::TextTruncation::None;

private:
    void paintEvent(QPaintEvent*) override
    {
        const int layout = wordWrap() ? Qt::AlignTop | Qt::TextWordWrap : Qt::AlignVCenter;
        const Qt::Alignment horizontal = alignment() & Qt::AlignHorizontal_Mask;
        QPainter(this).drawText(rect(), horizontal.toInt() | layout | Qt::TextShowMnemonic, ShownText());
    }

    QString ShownText() const
    {
        const auto shownPartOf = [this](const QString& whole) {
            const QString lines = qt::ToPlainLines(qt::ToWideString(whole));
            return wordWrap() ? lines : FirstLineOf(lines);
        };
        const QString plain = shownPartOf(text());
        const QString fitting = wordWrap() ? plain : qt::Truncate(plain, font(), truncation, width());
        // A truncated text no longer matches the marked copy, so it is drawn without a mnemonic.
        // Its ampersands are escaped because TextShowMnemonic would draw R&D as RD with the D
        // underlined.
        return marked.isEmpty() || fitting != plain ? qt::EscapeAmpersands(fitting) : shownPartOf(marked);
    }
};

} // namespace

UI_StaticText::UI_StaticText(ui::UI_Container* parent)
    : UI_ControlView(std::make_unique<Label>(WidgetParentFor(parent)), parent)
{
    // Otherwise QLabel would guess, and treat text that looks like markup as rich text.
    GetWidgetAs<Label>().setTextFormat(Qt::PlainText);
}

WideString UI_StaticText::GetValue() const
{
    return qt::ToWideString(GetWidgetAs<Label>().text());
}

void UI_StaticText::SetValue(WideStringView displayText)
{
    auto& label = GetWidgetAs<Label>();
    label.setText(qt::ToQString(displayText));
    const QString marked = GetDisplayMnemonic() ? MarkMnemonic(displayText) : QString();
    if (std::exchange(label.marked, marked) != marked)
        UI_Invalidate();
}

bool UI_StaticText::GetIsMultiline() const
{
    return GetWidgetAs<Label>().wordWrap();
}

void UI_StaticText::SetIsMultiline(bool multiline)
{
    GetWidgetAs<Label>().setWordWrap(multiline);
}

void UI_StaticText::SetAlignment(penrake::TextAlignment alignment)
{
    GetWidgetAs<Label>().setAlignment(qt::ToQAlignment(alignment));
}

void UI_StaticText::SetTextTruncation(penrake::TextTruncation truncation)
{
    GetWidgetAs<Label>().truncation = truncation;
    UI_Invalidate();
}

} // namespace qelui::controls
