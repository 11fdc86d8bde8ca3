/*
 * Turns an element's type word and creation properties into the plain values from which a window
 * is built. The kind is found first, because the defaults of the title bar's boxes depend on it.
 */
#include "backend/windows/WindowStyles.h"

#include "elements/windows/WindowElement.h"

namespace Quorvel {

namespace {

using qelui::ui::WindowKind;
using qelui::ui::WindowStyle;

WindowKind kindOf(const String& typeWord)
{
    // Only the end of the lowercased word counts, so a prefix before "dialog" makes no difference.
    const String type = typeWord.toLower();
    if (type.endsWith(kQvWinTypeDialog))
        return WindowKind::Dialog;
    if (type.endsWith(kQvWinTypePalette))
        return WindowKind::Palette;
    if (type.endsWith(kQvWinTypeWindow))
        return WindowKind::Window;
    throw RuntimeError(kQvError_BadArgument);
}

qelui::ui::WindowStyles frameOf(const ElementBase& element, WindowKind kind)
{
    // The property is read only if its flag is set; otherwise the default holds. Without
    // "minimizeButton", a plain window gets the box and a palette does not.
    const auto hasBox = [&](const char* name, unsigned flag, bool byDefault) {
        return element.getCreationFlags() & flag ? element.getCreationProperty(name).getBool() : byDefault;
    };
    const bool isPlain = kind == WindowKind::Window;
    qelui::ui::WindowStyles frame = WindowStyle::Caption;
    frame.Set(WindowStyle::CloseBox, hasBox("closeButton", WindowElement::kCloseButton, true));
    frame.Set(WindowStyle::MinimizeBox, hasBox("minimizeButton", WindowElement::kMinimizeButton, isPlain));
    frame.Set(WindowStyle::MaximizeBox, hasBox("maximizeButton", WindowElement::kMaximizeButton, isPlain));
    frame.Set(WindowStyle::ThickFrame, element.getCreationFlags() & WindowElement::kResizeable);
    return frame;
}

} // namespace

WindowStyles computeWindowStyles(const ElementBase& element)
{
    WindowStyles styles;
    styles.kind = kindOf(element.getType());
    // A borderless window keeps the default-constructed frame, so its box properties are not even
    // read.
    if (!(element.getCreationFlags() & WindowElement::kBorderless))
        styles.frame = frameOf(element, styles.kind);
    styles.isIndependent = element.getCreationFlags() & WindowElement::kIndependent;
    if (const Variant key = element.getCreationProperty("closeOnKey"); key.isDefined())
        styles.closeKey.parseKeyName(key.toString());
    return styles;
}

} // namespace Quorvel
