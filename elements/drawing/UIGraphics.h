#pragma once

#include "quorvel/Types.h"
#include "ztcore/objects/WeakRef.h"

#include <optional>

namespace Quorvel {

class UIFont;
class UIPath;
class UIWidgetGraphicsInterface;
struct DrawState;

/// An element's `graphics`: its font and colours, a current path, and drawing while `onDraw` runs. It does
/// not keep the element; without one, or without its widget, operations throw kQvError_BadObject.
class UIGraphics : public ZtCore::WithProperties<UIGraphics, LiveObject> {
public:
    static const ZtCore::PropertyTable mPropertiesInfo;

    static constexpr int getInterfaceID() { return ZtCore::fourCC("GfID"); }

    explicit UIGraphics(ElementBase& owner);
    ~UIGraphics() override;

    /// The element's graphics object, or null.
    static Ref<UIGraphics> of(ElementBase& element);

    /// Runs the element's `onDraw` handler and returns the notification's code.
    int notifyDraw(const DrawState& state);

    /// The extent of the text on one line or, with a limit, wrapped to at most that width. A null font means
    /// the widget's; without any font the answer is 0 by 0.
    Size measureString(
        const String& text, const UIFont* font = nullptr, std::optional<double> widthLimit = {}) const;

    void* getAs(int interfaceID) override;
    int get(int id, Variant& value, Error* error = nullptr) override;
    int put(int id, const Variant& value, Error* error = nullptr) override;
    int call(int id, const Array& arguments, Variant& result, Error* error = nullptr) override;
    void visitReferences(ZtCore::ReferenceVisitor& visitor) override;

private:
    ElementBase& getOwner() const;
    UIWidgetGraphicsInterface& getGraphicsInterface() const;
    /// Throws kQvError_NotDrawable outside `onDraw`.
    void requireDrawing() const;

    Variant readProperty(int id);
    Variant getColor(int id) const;
    void setBackgroundColor(const Variant& value, bool enabled);
    void setForegroundColor(const Variant& value, bool enabled);
    void setFont(const Variant& value);

    Variant callMethod(int id, const Array& arguments);
    UIPath& getCurrentPath();
    Variant newPath();
    Variant extendPath(int id, const Array& arguments);
    const UIPath& getPathArgument(const Variant& argument);
    void strokePath(const Array& arguments);
    void fillPath(const Array& arguments);
    void drawString(const Array& arguments);
    void drawImage(const Array& arguments);
    void drawFocusRing(const Array& arguments);
    Variant measureForScript(const Array& arguments) const;

    ZtCore::WeakRef<ElementBase> mOwner;
    /// Null stands for an empty path: most elements never build one.
    Ref<UIPath> mCurrentPath;
    unsigned mDrawingDepth = 0;
};

} // namespace Quorvel
