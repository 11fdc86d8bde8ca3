#pragma once

#include "quorvel/interfaces/UIWidgetGraphicsInterface.h"
#include "ztcore/objects/WeakRef.h"

#include <optional>

namespace Quorvel {

class UIPath;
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
    void clearReferences() override;

private:
    using Segment = UIWidgetGraphicsInterface::Segment;

    ElementBase& getOwner() const;
    UIWidgetGraphicsInterface& getGraphicsInterface() const;

    Variant readProperty(int id);
    void writeProperty(int id, const Variant& value);
    void setFont(const Variant& value);

    Variant callMethod(int id, const Array& arguments);
    UIPath& getCurrentPath();
    const Ref<UIPath>& startNewPath();
    Variant extendPath(Segment::Type type, const Array& arguments);
    Variant measureForScript(const Array& arguments) const;

    void draw(int id, const Array& arguments);
    std::span<const Segment> getSegments(const Variant& path);
    void drawString(const Array& arguments);
    void drawImage(const Array& arguments);
    void drawFocusRing(const Array& arguments);

    ZtCore::WeakRef<ElementBase> mOwner;
    /// Null stands for an empty path: most elements never build one.
    Ref<UIPath> mCurrentPath;
    bool mDrawing = false;
};

} // namespace Quorvel
