// ElementBase: identity and life cycle. Its other sides are in the folder element/.

#include "objectmodel/WindowElementBase.h"
#include "objectmodel/element/ElementExtras.h"
#include "objectmodel/events/QvEventTarget.h"

namespace Quorvel {

namespace {

constexpr std::size_t kValuesOfAControl = 8;

} // namespace

ElementBase::ElementBase(String className, String type, unsigned flags, ElementBase* parent)
    : LiveObject(std::move(className))
    , mType(std::move(type))
    , mParent(parent)
    , mElementFlags(flags)
{
    // A control or a container comes to hold six or seven values, which would take four steps of growth. An
    // item of a list holds one or two, and gets no more room than it needs.
    if (flags & (kQvElementFlag_Control | kQvElementFlag_Container))
        mCache.reserve(kValuesOfAControl);
    logLifecycle("Created");
}

ElementBase::~ElementBase()
{
    logLifecycle("Begin destruction");
    mWidget.reset();
    logLifecycle("Destroyed");
}

ElementBase::Extras& ElementBase::getExtras()
{
    if (!mExtras)
        mExtras = std::make_unique<Extras>();
    return *mExtras;
}

const Array* ElementBase::findOwnObjects() const
{
    return mExtras ? &mExtras->ownObjects : nullptr;
}

Array& ElementBase::getOwnObjects()
{
    return getExtras().ownObjects;
}

void* ElementBase::getAs(int interfaceID)
{
    switch (interfaceID) {
    case kQvInterface_ElementBase:
        return this;
    case kQvInterface_Container:
        return hasFlag(kQvElementFlag_Container) ? this : nullptr;
    case kQvInterface_ElementInterface:
        return static_cast<UIElementInterface*>(this);
    case kQvInterface_Widget:
        return getWidget();
    case kQvInterface_FrameworkControl:
        return mWidget ? mWidget->getFrameworkControl() : nullptr;
    default:
        return LiveObject::getAs(interfaceID);
    }
}

void ElementBase::lastReferenceGoing()
{
    invalidate();
}

void ElementBase::invalidate()
{
    if (!mAlive)
        return;
    if (mParent && mParent->indexOfChild(*this))
        return mParent->removeChild(*this);

    const Ref<ElementBase> self = this;
    mAlive = false;
    while (hasChildren())
        removeChild(*getChildren().back());
    invalidateHeldElements();

    Error failure;
    if (guarded(&failure, [&] { releaseWidget(); }) != kQvOK)
        logErrorOrWarning("Error detaching widget during invalidate: " + failure.getFullText(), true);

    LiveObject::invalidate();
    tellTypeNotifier(kQvMsgDestroyElement);
    mParent = nullptr;
    ElementBase::clearReferences();
}

void ElementBase::invalidateHeldElements()
{
    // An element of another tree is only referred to, and goes on living there.
    Elements held;
    for (const auto& entry : mCache.getEntries()) {
        ElementBase* element = entry.value.as<ElementBase>();
        if (element && !element->mParent && !element->hasFlag(kQvElementFlag_Window))
            held.emplace_back(element);
    }
    for (const auto& element : held)
        element->invalidate();
}

void ElementBase::visitReferences(ZtCore::ReferenceVisitor& visitor)
{
    LiveObject::visitReferences(visitor);
    if (mParent)
        visitor.needs(*mParent);
    for (const auto& child : getChildren())
        visitor.holds(*child);
    if (mWidget)
        mWidget->visitReferences(visitor);
    for (const auto& entry : mCache.getEntries())
        visitor.holds(entry.value);
    if (!mExtras)
        return;

    for (const auto& [name, value] : mExtras->creationProperties)
        visitor.holds(value);
    if (mExtras->namedChildren)
        visitor.holds(*mExtras->namedChildren);
    if (mExtras->handlers)
        visitor.holds(*mExtras->handlers);
}

void ElementBase::clearReferences()
{
    LiveObject::clearReferences();
    mCache.clear();
    if (mExtras) {
        mExtras->creationProperties.clear();
        mExtras->namedChildren.reset();
        mExtras->handlers.reset();
    }
}

std::vector<Ref<ZtCore::LiveComponent>> ElementBase::prepareComponents(
    const std::vector<Ref<UIElementProperties>>& components)
{
    std::vector<Ref<ZtCore::LiveComponent>> prepared{makeRef<QvEventTarget>()};
    for (const auto& component : components) {
        component->initialize(*this);
        prepared.push_back(component);
    }
    return prepared;
}

void ElementBase::adoptComponents(const Ref<ZtCore::ComponentSet>& components)
{
    setComponents(components);
    constexpr std::size_t kEventTargets = 1;
    for (const auto& component : std::span(components->getComponents()).subspan(kEventTargets))
        static_cast<UIElementProperties&>(*component).attachedTo(*this);
}

void ElementBase::attachOwnComponent(const Ref<UIElementProperties>& component)
{
    component->initialize(*this);
    addComponent(component);
    component->attachedTo(*this);
}

int ElementBase::activateWindow(bool active)
{
    auto* window = as<WindowElementBase>();
    return window ? guarded(nullptr, [&] { window->notifyActivate(active); }) : kQvError_BadElementType;
}

int callElementMethod(ElementBase& element, int id, const Array& arguments, Variant* result)
{
    Variant dropped;
    return element.call(id, arguments, result ? *result : dropped);
}

bool isCompatibilityModeEnabled(const String& name)
{
    WindowElementBase* root = WindowElementBase::getWindowRoot();
    const Variant modes = root ? root->read(kQvProperty_WinCompatibility) : Variant();
    return modes.getLiveObject() && modes.getLiveObject()->read(name).getBool();
}

} // namespace Quorvel
