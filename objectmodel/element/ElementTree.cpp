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

ElementBase::Children ElementBase::getChildren() const
{
    return mExtras ? Children(mExtras->children).subspan(mExtras->frontRoom) : Children();
}

std::optional<std::size_t> ElementBase::indexOfChild(const ElementBase& child) const
{
    if (child.mParent != this || !hasChildren())
        return {};
    const Elements& slots = mExtras->children;
    const std::size_t room = mExtras->frontRoom;
    if (child.mPosition < slots.size() && slots[child.mPosition] == &child)
        return child.mPosition - room;

    // Slots are renumbered lazily, and only as far as needed.
    for (std::size_t& next = mExtras->numberedChildren; next < slots.size();) {
        ElementBase& numbered = *slots[next];
        numbered.mPosition = static_cast<unsigned>(next++);
        if (&numbered == &child)
            return child.mPosition - room;
    }
    return {};
}

void ElementBase::insertChild(ElementBase& child, int index)
{
    Extras& extras = getExtras();
    const std::size_t count = extras.children.size() - extras.frontRoom;
    const std::size_t position = index < 0 ? count : std::min<std::size_t>(index, count);
    if (position < count)
        ++extras.insertedChildren;

    child.mParent = this;
    child.mSerial = extras.addedChildren++;
    child.mPosition = static_cast<unsigned>(placeChild(child, position));
}

/// Answers the slot that the child took. A child added at the front takes the slot before the first, so that
/// no other child moves.
std::size_t ElementBase::placeChild(ElementBase& child, std::size_t position)
{
    Extras& extras = *mExtras;
    Elements& slots = extras.children;
    if (position == 0 && hasChildren()) {
        if (extras.frontRoom == 0)
            makeFrontRoom();
        slots[--extras.frontRoom] = &child;
        return extras.frontRoom;
    }

    const std::size_t slot = extras.frontRoom + position;
    extras.numberedChildren = std::min(extras.numberedChildren, slot);
    if (slots.empty())
        slots.reserve(kFirstChildrenRoom);
    slots.emplace(slots.begin() + static_cast<std::ptrdiff_t>(slot), &child);
    return slot;
}

void ElementBase::makeFrontRoom()
{
    // As many slots as there are children, so that adding at the front costs amortised O(1), as at the back.
    Elements& slots = mExtras->children;
    const std::size_t room = slots.size();
    slots.insert(slots.begin(), room, Ref<ElementBase>());
    mExtras->frontRoom = room;
    mExtras->numberedChildren = room;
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
        Extras& extras = *mExtras;
        if (*position == 0) {
            extras.children[extras.frontRoom++] = nullptr;
            extras.numberedChildren = std::max(extras.numberedChildren, extras.frontRoom);
        } else {
            extras.children.erase(extras.children.begin() + child.mPosition);
            extras.numberedChildren = std::min<std::size_t>(extras.numberedChildren, child.mPosition);
        }
        ++extras.removedChildren;
    }
    child.invalidate();
}

int ElementBase::forEachChild(const std::function<int(ElementBase&)>& visit)
{
    const Children children = getChildren();
    for (const auto& child : Elements(children.begin(), children.end())) {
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
    for (const auto& child : getChildren()) {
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
    for (const auto& child : getChildren()) {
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
    const Children children = getChildren();
    for (; index < children.size(); ++index) {
        if (children[index]->getAs(interfaceID))
            return children[index]->getWidget();
    }
    return nullptr;
}

ElementBase::Elements ElementBase::getRadioGroup()
{
    if (!mParent)
        return {this};

    const Children siblings = mParent->getChildren();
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

const String& ElementBase::getName() const
{
    static const String kNone;
    return mExtras ? mExtras->name : kNone;
}

void ElementBase::setName(const String& name)
{
    if (mParent)
        mParent->forgetChildName(*this);
    if (name.isEmpty() && !mExtras)
        return;
    String& kept = getExtras().name;
    kept = name;
    if (mParent && !kept.isEmpty())
        callElementMethod(*mParent, kQvProperty_AddNamedChild, {kept, this});
}

void ElementBase::forgetChildName(ElementBase& child)
{
    // A later child may have taken the name over.
    LiveObject* namedChildren = findNamedChildren();
    if (namedChildren && namedChildren->read(child.getName()).getLiveObject() == &child)
        callElementMethod(*this, kQvProperty_RemoveNamedChild, {child.getName()});
}

} // namespace Quorvel
