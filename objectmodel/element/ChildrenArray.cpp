#include "objectmodel/element/ChildrenArray.h"

#include "objectmodel/element/ElementExtras.h"

namespace Quorvel {

ChildrenArray::ChildrenArray(ElementBase& owner)
    : LiveCollection("Collection")
    , mOwner(&owner)
    , mEndSerial(owner.getExtras().addedChildren)
    , mInsertedChildren(owner.getExtras().insertedChildren)
{
    owner.addListener(*this);
}

bool ChildrenArray::isComplete() const
{
    return mOwner && mOwner->getExtras().addedChildren == mEndSerial;
}

std::size_t ChildrenArray::getLength()
{
    if (!mOwner)
        return 0;
    const auto& children = mOwner->getChildren();
    if (isComplete())
        return children.size();
    if (!membersLead())
        return getScatteredMembers().size();
    const auto end =
        std::ranges::partition_point(children, [&](const auto& child) { return isMember(*child); });
    return static_cast<std::size_t>(end - children.begin());
}

Variant ChildrenArray::getByIndex(std::size_t index)
{
    if (index >= getLength())
        return {};
    return membersLead() ? mOwner->getChildren()[index].get() : getScatteredMembers()[index];
}

ZtCore::Member ChildrenArray::findMember(const String& name, ZtCore::KnownMember* known)
{
    if (const auto member = LiveCollection::findMember(name, known))
        return member;
    const auto member = mOwner ? mOwner->findMember(name) : ZtCore::Member();
    return isGenericID(member.id) ? member : ZtCore::Member();
}

int ChildrenArray::get(int id, Variant& value, Error* error)
{
    return mOwner && isGenericID(id) ? mOwner->get(id, value, error) : LiveCollection::get(id, value, error);
}

bool ChildrenArray::notify(ZtCore::Message& message)
{
    if (message.getID() == ZtCore::kMsgObjectDeleted || message.getID() == ZtCore::kMsgObjectInvalidated) {
        std::exchange(mOwner, nullptr)->removeListener(*this);
        invalidate();
    }
    return false;
}

void ChildrenArray::visitReferences(ZtCore::ReferenceVisitor& visitor)
{
    LiveCollection::visitReferences(visitor);
    if (mOwner)
        visitor.needs(*mOwner);
}

bool ChildrenArray::membersLead() const
{
    return mOwner->getExtras().insertedChildren == mInsertedChildren;
}

const std::vector<ElementBase*>& ChildrenArray::getScatteredMembers()
{
    const unsigned removedChildren = mOwner->getExtras().removedChildren;
    if (mRemovedChildren != removedChildren) {
        mRemovedChildren = removedChildren;
        mScatteredMembers.clear();
        for (const auto& child : mOwner->getChildren()) {
            if (isMember(*child))
                mScatteredMembers.push_back(child.get());
        }
    }
    return mScatteredMembers;
}

} // namespace Quorvel
