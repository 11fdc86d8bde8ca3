/*
 * Answers reads of `Alignment` and `WritingDirection` on the global object, to which
 * LayoutManagerBase::registerQuorvelProperties() adds this component. Any other id goes on to
 * LiveComponent.
 */
#include "elements/layout/QuorvelLayoutProperties.h"

#include "elements/layout/AlignmentValues.h"
#include "elements/layout/WritingDirectionValues.h"
#include "quorvel/QuorvelBase.h"

namespace Quorvel {

namespace {

// The second id is the start of the layout's range plus one.
enum { kAlignmentID = kPropertyIDStartRange_Layout, kWritingDirectionID };

} // namespace

const PropertyTable QuorvelLayoutProperties::mPropertiesInfo = {
    {"Alignment", kAlignmentID, kReadOnly, "Object"},
    {"WritingDirection", kWritingDirectionID, kReadOnly, "Object"},
};

int QuorvelLayoutProperties::get(LiveObject& object, int id, Variant& value, Error* error)
{
    if (id == kAlignmentID)
        value = makeRef<AlignmentValues>();
    else if (id == kWritingDirectionID)
        value = makeRef<WritingDirectionValues>();
    else
        return LiveComponent::get(object, id, value, error);
    return kQvOK;
}

} // namespace Quorvel
