#include "quorvel/UIWorkspace.h"

#include "objectmodel/ElementBase.h"
#include "objectmodel/values/Bounds.h"
#include "objectmodel/values/Dimension.h"
#include "objectmodel/values/Point.h"
#include "quorvel/Factory.h"
#include "quorvel/QuorvelBase.h"
#include "ztcore/values/Numbers.h"

namespace Quorvel {

namespace {

Ref<LiveObject> requireElement(Ref<LiveObject> element, const Variant& asked)
{
    if (!element)
        throw RuntimeError(kQvError_BadElementType, asked);
    return element;
}

} // namespace

const PropertyTable UIWorkspace::mPropertiesInfo = {
    {"add", kQvProperty_Add, kMethod, "object,type:string,title:string,optional:any"},
    {"bounds", kQvProperty_Bounds, kReadOnly, "Bounds"},
    {"findElement", kQvProperty_FindElement, kMethod, "object,name:string"},
    {"location", kQvProperty_Location, kReadOnly, "Point"},
    {"name", kQvProperty_Name, kReadOnly, "string"},
    {"remove", kQvProperty_Remove, kMethod, "undefined,object"},
    {"size", kQvProperty_Size, kReadOnly, "Dimension"},
};

UIWorkspace::UIWorkspace(const String& name)
    : WithProperties(kQvWorkspaceClassName)
    , mName(name)
{
    if (QuorvelBase* global = QuorvelBase::getInstance())
        global->addListener(*this);
}

UIWorkspace::~UIWorkspace() = default;

void* UIWorkspace::getAs(int interfaceID)
{
    return interfaceID == getInterfaceID() ? this : LiveObject::getAs(interfaceID);
}

int UIWorkspace::get(int id, Variant& value, Error* error)
{
    return guarded(*this, id, error, [&] {
        switch (id) {
        case kQvProperty_Bounds:
            value = makeRef<Bounds>(getBounds());
            return kQvOK;
        case kQvProperty_Location:
            value = makeRef<Point>(getLocation());
            return kQvOK;
        case kQvProperty_Name:
            value = getName();
            return kQvOK;
        case kQvProperty_Size:
            value = makeRef<Dimension>(getSize());
            return kQvOK;
        default:
            return LiveObject::get(id, value, error);
        }
    });
}

int UIWorkspace::call(int id, const Array& arguments, Variant& result, Error* error)
{
    if (id != kQvProperty_Add && id != kQvProperty_FindElement && id != kQvProperty_Remove)
        return LiveObject::call(id, arguments, result, error);

    const Ref<UIWorkspace> self = this;
    return guarded(*this, id, error, [&] {
        if (arguments.isEmpty())
            throw RuntimeError(kQvError_MissingArgument, arguments);
        if (id == kQvProperty_Add)
            result = requireElement(addElement(arguments), arguments[0]);
        else if (id == kQvProperty_FindElement)
            result = requireElement(findElementForName(arguments[0].toString()), arguments[0]);
        else
            removeElement(arguments[0]);
    });
}

bool UIWorkspace::notify(ZtCore::Message& message)
{
    if (message.getID() == kQvMsgExit) {
        const Ref<UIWorkspace> self = this;
        cleanup();
    }
    return false;
}

void UIWorkspace::cleanup()
{
    mCleanedUp = true;
    mName = {};
    mProxyWindow.reset();
    if (QuorvelBase* global = QuorvelBase::getInstance())
        global->removeListener(*this);
}

Rect UIWorkspace::getBounds() const
{
    return Factory::getCurrent().getFrameworkInfo().getScreenBounds();
}

Location UIWorkspace::getLocation() const
{
    const Rect bounds = getBounds();
    return {ZtCore::truncateTo(bounds.left), ZtCore::truncateTo(bounds.top)};
}

Size UIWorkspace::getSize() const
{
    const Rect bounds = getBounds();
    return {ZtCore::truncateTo(bounds.width()), ZtCore::truncateTo(bounds.height())};
}

LiveObject* UIWorkspace::getProxyWindow()
{
    if (!mProxyWindow && !mCleanedUp)
        mProxyWindow = createProxyWindow();
    return mProxyWindow.get();
}

Ref<ElementBase> UIWorkspace::requireProxyWindow(int failure)
{
    LiveObject* window = getProxyWindow();
    ElementBase* element = window ? window->as<ElementBase>() : nullptr;
    if (!element)
        throw RuntimeError(failure);
    return element;
}

Variant UIWorkspace::callProxyWindow(int id, const Array& arguments, int failure)
{
    const Ref<ElementBase> window = requireProxyWindow(failure);
    Variant result;
    runOrThrow([&](Error* error) { return window->call(id, arguments, result, error); });
    return result;
}

Ref<LiveObject> UIWorkspace::addElement(const Array& arguments)
{
    // The host places the element, so `add` gets no bounds.
    Array withBounds{arguments[0]};
    for (std::size_t index = 1; index < arguments.length(); ++index)
        withBounds.set(index + 1, arguments[index]);
    return callProxyWindow(kQvProperty_Add, withBounds, kQvError_NotSupported).getLiveObject();
}

void UIWorkspace::removeElement(const Variant& element)
{
    callProxyWindow(kQvProperty_Remove, {element}, kQvError_NotSupported);
}

std::vector<UIWorkspace::ElementStatus> UIWorkspace::getStatusForElements(const String& type)
{
    const Ref<ElementBase> window = requireProxyWindow(kQvError_BadObject);
    std::vector<ElementStatus> statuses;
    for (const auto& child : window->getChildren()) {
        if (type.isEmpty() || child->getType() == type)
            statuses.push_back({child, child->getName()});
    }
    return statuses;
}

Ref<LiveObject> UIWorkspace::findElementForName(const String& name)
{
    return callProxyWindow(kQvProperty_FindElement, {name}, kQvError_BadObject).getLiveObject();
}

Ref<LiveObject> UIWorkspace::findElementForControl(void* control)
{
    const Ref<ElementBase> window = requireProxyWindow(kQvError_BadObject);
    for (const auto& child : window->getChildren()) {
        if (child->hasWidget() && child->getWidget()->getFrameworkControl() == control)
            return child;
    }
    return nullptr;
}

bool UIWorkspace::elementExists(LiveObject& object)
{
    const ElementBase* element = object.as<ElementBase>();
    return element && requireProxyWindow(kQvError_BadObject)->containsElement(*element);
}

String UIWorkspace::getElementType(LiveObject& element)
{
    return elementExists(element) ? element.read(kQvProperty_Type).toString() : String();
}

String UIWorkspace::getElementTitle(LiveObject& element)
{
    const Variant title = elementExists(element) ? element.read(kQvProperty_Text) : Variant();
    return title.isDefined() ? title.toString() : String();
}

void UIWorkspace::setElementConfiguration(LiveObject& element, const String& configuration)
{
    Variant ignored;
    runOrThrow([&](Error* error) {
        return element.callByName("setConfiguration", {configuration}, ignored, error);
    });
}

} // namespace Quorvel
