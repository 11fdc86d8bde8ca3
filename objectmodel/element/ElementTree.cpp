// ElementBase: parent, children and searches.

#include "objectmodel/WindowElementBase.h"
#include "objectmodel/element/ElementExtras.h"

namespace Quorvel {

namespace {

/// A container mostly gets a few children, and its list would otherwise grow again for each of the first
/// ones.
constexpr std::size_t kFirstChildrenRoom = 4;

} // namespace

WindowElementBase* ElementBase::getWindow(bool throughLivingParentsOnly)
{
    ElementBase* top = this;
    while (top->mParent) {
        top = top->mParent;
        if (throughLivingParentsOnly && !top->isAlive())
            return nullptr;
    }
    return top->hasFlag(kQvElementFlag_Window) ? top->as<WindowElementBase>() : nullptr;
}

std::optional<std::size_t> ElementBase::indexOfChild(const ElementBase& child) const
{
    if (child.mParent != this || !hasChildren())
        return {};
    if (child.mPosition < mChildren.size() && mChildren[child.mPosition] == &child)
        return child.mPosition;

    // Positions are renumbered lazily, and only as far as needed.
    for (std::size_t& next = mExtras->numberedChildren; next < mChildren.size();) {
        ElementBase& numbered = *mChildren[next];
        numbered.mPosition = static_cast<unsigned>(next++);
        if (&numbered == &child)
            return child.mPosition;
    }
    return {};
}

void ElementBase::insertChild(ElementBase& child, int index)
{
    Extras& extras = getExtras();
    const std::size_t position =
        index < 0 ? mChildren.size() : std::min<std::size_t>(index, mChildren.size());
    if (position < mChildren.size())
        ++extras.insertedChildren;
    extras.numberedChildren = std::min(extras.numberedChildren, position);

    child.mParent = this;
    child.mSerial = extras.addedChildren++;
    child.mPosition = static_cast<unsigned>(position);
    if (mChildren.empty())
        mChildren.reserve(kFirstChildrenRoom);
    mChildren.emplace(mChildren.begin() + child.mPosition, &child);
}

void ElementBase::removeChild(ElementBase& child)
{
    if (child.mParent != this)
        return;

    const Ref<ElementBase> self = this;
    const Ref<ElementBase> removed = &child;
    forgetChildName(child);
    if (WindowElementBase* window = getWindow(false))
        window->forgetElement(child);

    if (const auto position = indexOfChild(child)) {
        mChildren.erase(mChildren.begin() + child.mPosition);
        mExtras->numberedChildren = std::min(mExtras->numberedChildren, *position);
        ++mExtras->removedChildren;
    }
    child.invalidate();
}

int ElementBase::forEachChild(const std::function<int(ElementBase&)>& visit)
{
    for (const auto& child : Elements(mChildren)) {
        if (const int code = child->isAlive() ? visit(*child) : kQvOK)
            return code;
    }
    return kQvOK;
}

bool ElementBase::containsElement(const ElementBase& element) const
{
    for (const ElementBase* ancestor = element.mParent; ancestor; ancestor = ancestor->mParent) {
        if (ancestor == this)
            return true;
    }
    return false;
}

ElementBase* ElementBase::findElementByProperty(int id, const Variant& value, bool (*accept)(ElementBase&))
{
    for (const auto& child : mChildren) {
        if (value.isDefined() && child->read(id) == value) {
            if (!accept || accept(*child))
                return child.get();
        } else if (ElementBase* found = child->findElementByProperty(id, value, accept)) {
            return found;
        }
    }
    return nullptr;
}

ElementBase* ElementBase::findElementOfClass(const String& className, const String& text, bool byName)
{
    for (const auto& child : mChildren) {
        if (child->getClassName() == className) {
            if (text.ucmp(byName ? child->getName() : child->read(kQvProperty_Text).toString()) == 0)
                return child.get();
        } else if (ElementBase* found = child->findElementOfClass(className, text, byName)) {
            return found;
        }
    }
    return nullptr;
}

UIWidget* ElementBase::findChildWidgetByInterface(int interfaceID, std::size_t& index) const
{
    for (; index < mChildren.size(); ++index) {
        if (mChildren[index]->getAs(interfaceID))
            return mChildren[index]->getWidget();
    }
    return nullptr;
}

ElementBase::Elements ElementBase::getRadioGroup()
{
    if (!mParent)
        return {this};

    const Elements& siblings = mParent->mChildren;
    const std::size_t position = mParent->indexOfChild(*this).value_or(siblings.size());
    const auto isRadioButton = [](const auto& sibling) {
        return sibling->getAs(kQvInterface_RadioButton) != nullptr;
    };
    const auto last = std::make_reverse_iterator(
        std::find_if_not(siblings.begin() + position, siblings.end(), isRadioButton));
    return {last, std::find_if_not(last, siblings.rend(), isRadioButton)};
}

Variant ElementBase::getInheritedProperty(int id, const Variant& skipped)
{
    for (ElementBase* ancestor = getParent(); ancestor; ancestor = ancestor->getParent()) {
        if (Variant value = ancestor->getProperty(id); value.isDefined() && value != skipped)
            return value;
    }
    return {};
}

Ref<ChildrenArray> ElementBase::getChildrenArray()
{
    Ref<ChildrenArray> array = getExtras().childrenArray.lock();
    if (!array || !array->isComplete()) {
        array = makeRef<ChildrenArray>(*this);
        mExtras->childrenArray = array.get();
    }
    return array;
}

LiveObject* ElementBase::findNamedChildren() const
{
    return mExtras ? mExtras->namedChildren.get() : nullptr;
}

LiveObject& ElementBase::getNamedChildren()
{
    if (!findNamedChildren())
        getExtras().namedChildren = makeRef<LiveObject>();
    return *mExtras->namedChildren;
}

void ElementBase::setName(const String& name)
{
    if (mParent)
        mParent->forgetChildName(*this);
    mName = name;
    if (mParent && !mName.isEmpty())
        callElementMethod(*mParent, kQvProperty_AddNamedChild, {mName, this});
}

void ElementBase::forgetChildName(ElementBase& child)
{
    // A later child may have taken the name over.
    LiveObject* namedChildren = findNamedChildren();
    if (namedChildren && namedChildren->read(child.mName).getLiveObject() == &child)
        callElementMethod(*this, kQvProperty_RemoveNamedChild, {child.mName});
}

} // namespace Quorvel
