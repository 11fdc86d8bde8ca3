#pragma once

#include "quorvel/interfaces/UIWidgetGraphicsInterface.h"

#include <optional>

namespace qelui::ui {
class UI_Container;
class UI_Node;
} // namespace qelui::ui

namespace qelui::controls {
class UI_RadioButton;
class UI_TextButton;
} // namespace qelui::controls

namespace Quorvel {

/// Base of a back end's widgets: how they work together through their toolkit nodes. The portable side calls
/// none of this. By default each operation does nothing or answers null; nodes are lent, not given.
class QUORVEL_API IFrameWidget : public UIWidget {
public:
    using OptionalColor = std::optional<UIWidgetGraphicsInterface::Color>;

    explicit IFrameWidget(ElementBase& element)
        : UIWidget(element)
    {
    }

    /// A container takes the node of a child's control into its own.
    virtual void addChildNode(qelui::ui::UI_Node&) {}
    /// Where addChildNode() puts a child's node, when that is one plain container. A child's node is made
    /// there at once, which spares the toolkit making it a window first.
    virtual qelui::ui::UI_Container* getChildNodeContainer() const { return nullptr; }
    virtual qelui::controls::UI_RadioButton* getRadioButtonNode() const { return nullptr; }
    virtual qelui::controls::UI_TextButton* getTextButtonNode() const { return nullptr; }

    /// The control's mnemonic was typed.
    virtual void handleShortcutKey() {}

    /// The graphics state has a new colour, or none any more, for the enabled or the disabled look.
    virtual void applyForegroundColor(const OptionalColor&, bool /*enabled*/) {}
    virtual void applyBackgroundColor(const OptionalColor&, bool /*enabled*/) {}
    /// The graphics state has a new font.
    virtual void applyFont(const UIFont&) {}
    /// The toolkit's draw context, while the widget is being painted.
    virtual void* getCurrentDrawContext() const { return nullptr; }

    /// A window keeps an element whose widget was invalidated until the event at hand is over.
    virtual void deferElementRelease(ElementBase&) {}
};

} // namespace Quorvel
