// ElementBase: making children, their creation properties and their widgets.

#include "elements/drawing/UIGraphics.h"
#include "objectmodel/WindowElementBase.h"
#include "objectmodel/element/ElementExtras.h"
#include "objectmodel/element/ElementRegistry.h"
#include "objectmodel/element/ResourceErrors.h"
#include "objectmodel/support/Validators.h"

namespace Quorvel {

namespace {

constexpr char kStyleProperty[] = "style";
constexpr char kThemeProperty[] = "theme";

void requireAlive(const ElementBase& element)
{
    if (!element.isAlive())
        throw RuntimeError(ZtCore::kErrInvalidObject);
}

/// Runs a step in the making of `child`, which goes away again if the step throws.
template <class Step>
void discardOnFailure(ElementBase& parent, ElementBase& child, Step&& step)
{
    try {
        step();
    } catch (const RuntimeError&) {
        parent.removeChild(child);
        throw;
    }
}

} // namespace

void ElementBase::requireRoomBelow(const String& childType) const
{
    int depth = 0;
    for (const ElementBase* ancestor = getParent(); ancestor; ancestor = ancestor->getParent())
        ++depth;
    if (depth >= kMaximumDepth)
        throw RuntimeError(ZtCore::kErrTooDeep, childType);
}

Ref<ElementBase> ElementBase::createChild(const String& type, const Array& arguments)
{
    const auto* registered = ElementRegistry::get().findChildType(getClassName(), type);
    if (!registered)
        throw RuntimeError(kQvError_BadElementType, type);
    requireRoomBelow(type);

    Ref<ElementBase> child = registered->prototype->newInstance(this, registered->word);
    discardOnFailure(*this, *child, [&] { child->applyCreationArguments(arguments); });
    child->tellTypeNotifier(kQvMsgCreateElement);
    return child;
}

Ref<ElementBase> ElementBase::addChild(
    const String& type, const Array& arguments, const String& resource, const Variant& bounds, int index)
{
    Ref<ElementBase> child = createChild(type, arguments);
    discardOnFailure(*this, *child, [&] {
        if (!resource.isEmpty())
            child->parseResource(resource);
        if (hasWidget())
            runOrThrow([&](Error* error) { return child->createWidgets(error); });
        if (bounds.isDefined())
            throwIfFailed(child->put(kQvProperty_Bounds, bounds), bounds);

        // Converting an argument can run a script, which may have removed either element.
        requireAlive(*this);
        requireAlive(*child);
        insertChild(*child, index);
    });
    return child;
}

int ElementBase::createLocal(Ref<LiveObject>& object, const String& className, Error* error)
{
    const ElementBase* prototype = findPrototype(className);
    if (!prototype)
        return LiveObject::createLocal(object, className, error);
    if (prototype->getType().isEmpty())
        return kQvError_BadObject;

    Variant child;
    const int code = call(kQvProperty_Add, {prototype->getType()}, child, error);
    object = child.getLiveObject();
    return code;
}

void ElementBase::parseResource(const String& text)
{
    Error cause;
    const int code = text.contains("{") ? parse(text, &cause) : kQvError_BadArgument;
    if (code != kQvOK)
        throw makeResourceError(code, text, cause);
    processCreationProperties();
}

std::optional<int> ElementBase::putCreationArgument(int id, std::size_t index, const Array& arguments)
{
    if (arguments[index].isUndefined())
        return {};
    return put(id, arguments[index]);
}

bool ElementBase::putCreationProperties(std::size_t index, const Array& arguments)
{
    const Ref<LiveObject> properties = toLiveObject(arguments[index]);
    if (!properties || put(kQvProperty_CreationProps, properties) != kQvOK)
        return false;
    processCreationProperties();
    return true;
}

void ElementBase::processCreationProperties()
{
    forEachChild([](ElementBase& child) {
        child.processCreationProperties();
        return kQvOK;
    });

    const Variant properties = getProperty(kQvProperty_CreationProps);
    if (!properties.isObject() || properties.getObjectProperties(getExtras().creationProperties) != kQvOK)
        return;

    if (const Variant name = getCreationProperty("name"); name.isDefined() && getName().isEmpty()) {
        setProperty(kQvProperty_Name, name.toString());
        addCreationFlags(kQvCreationFlag_Name);
    }
    flagIfGiven(kStyleProperty, kQvCreationFlag_Style);
    flagIfGiven(kThemeProperty, kQvCreationFlag_Theme);
}

const ZtCore::HashTable<Variant>& ElementBase::getCreationProperties() const
{
    static const ZtCore::HashTable<Variant> none;
    return mExtras ? mExtras->creationProperties : none;
}

Variant ElementBase::getCreationProperty(const String& name, unsigned requiredFlag) const
{
    const bool flagged = requiredFlag == 0 || (mCreationFlags & requiredFlag);
    return flagged ? getCreationProperties().get(name) : Variant();
}

int ElementBase::setCreationProperty(const String& name, const Variant& value)
{
    if (name != kStyleProperty && name != kThemeProperty)
        return kQvError_Undefined;
    getExtras().creationProperties.set(name, value);
    addCreationFlags(name == kStyleProperty ? kQvCreationFlag_Style : kQvCreationFlag_Theme);
    return kQvOK;
}

bool ElementBase::flagIfTrue(const char* name, unsigned flag)
{
    return getCreationProperty(name).getBool() && flagIfGiven(name, flag);
}

bool ElementBase::flagIfGiven(const char* name, unsigned flag)
{
    const bool given = getCreationProperty(name).isDefined();
    if (given)
        addCreationFlags(flag);
    return given;
}

void ElementBase::createWidget()
{
    if (mWidget)
        return;

    // Null stands for the inherited direction, which the widget is then given along with the other values.
    for (const int id : {kQvProperty_LayoutDirection, kQvProperty_TextDirection}) {
        if (getComponent(id) && !hasPropertyValue(id))
            put(id, nullptr);
    }

    const ElementBase* window = getWindow();
    const ElementBase& themed = window ? *window : *this;
    UIWidgetCreator creator = nullptr;
    if (themed.mCreationFlags & kQvCreationFlag_Theme)
        creator = findWidgetCreator(themed.getCreationProperty(kThemeProperty).toString());
    if (!creator)
        creator = findWidgetCreator({});
    if (!creator)
        throw RuntimeError(kQvError_BadObject, getClassName());

    requireAlive(mParent ? *mParent : *this);
    if (auto widget = creator(*this, nullptr))
        setWidget(std::move(widget));
}

int ElementBase::createWidgets(Error* error)
{
    return guarded(error, [&] {
        createWidget();
        const int code = forEachChild([&](ElementBase& child) { return child.createWidgets(error); });
        if (code == kQvOK)
            pushPropertiesToView(false);
        return code;
    });
}

UIWidget& ElementBase::requireWidget() const
{
    UIWidget* widget = getWidget();
    if (!widget)
        throw RuntimeError(kQvError_BadObject);
    return *widget;
}

void ElementBase::setWidget(std::unique_ptr<UIWidget> widget)
{
    mWidget = std::move(widget);
    mHasHadWidget = true;
}

Variant ElementBase::getGraphics()
{
    // Made on first use: most elements never draw, and a form holds thousands of them.
    Variant graphics = mCache.getValue(kQvProperty_Graphics);
    if (graphics.isUndefined() && mHasHadWidget && isAlive() && hasFlag(kQvElementFlag_Graphics)) {
        // Straight into the cache, since setProperty() would read it back through here.
        graphics = makeRef<UIGraphics>(*this);
        mCache.setValue(kQvProperty_Graphics, graphics);
        setPropertyCached(kQvProperty_Graphics, true);
        logPropertyChange(kQvProperty_Graphics, graphics);
    }
    return graphics;
}

void ElementBase::releaseWidget()
{
    if (UIWidget* widget = getWidget())
        widget->invalidate();
}

} // namespace Quorvel
