#pragma once

#include "objectmodel/ElementBase.h"
#include "ztcore/objects/LiveCollection.h"

namespace Quorvel {

/// What `children` and `items` give: the children that an element had when it was read, less those removed
/// since. It copies nothing. Children are numbered as they come, so its members are those below a certain
/// number.
class ChildrenArray : public ZtCore::LiveCollection {
public:
    explicit ChildrenArray(ElementBase& owner);

    /// Whether the owner has gained no child since.
    bool isComplete() const;

    std::size_t getLength() override;
    Variant getByIndex(std::size_t index) override;

    /// Named children can be read from the collection as from their container.
    ZtCore::Member findMember(const String& name, ZtCore::KnownMember* known = nullptr) override;
    int get(int id, Variant& value, Error* error = nullptr) override;

    bool notify(ZtCore::Message& message) override;
    void visitReferences(ZtCore::ReferenceVisitor& visitor) override;

private:
    bool isMember(const ElementBase& child) const { return child.mSerial < mEndSerial; }
    /// The members lead the owner's children until a child is inserted among them.
    bool membersLead() const;
    const std::vector<ElementBase*>& getScatteredMembers();

    ElementBase* mOwner;
    unsigned mEndSerial;
    unsigned mInsertedChildren;
    std::vector<ElementBase*> mScatteredMembers;
    /// The owner's count of removals when that list was made.
    std::optional<unsigned> mRemovedChildren;
};

} // namespace Quorvel
