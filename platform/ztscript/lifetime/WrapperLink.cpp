/*
 * Keeps an intrusive list for each live object: construction puts a wrapper at the front,
 * destruction unlinks it, and lookup walks the list by owner.
 */
#include "ztscript/lifetime/WrapperLink.h"

namespace ZtScript {

WrapperLink::WrapperLink(const void* owner, ZtCore::LiveObject& object)
    : mOwner(owner)
    , mObject(&object)
    , mNext(firstOf(object))
{
    object.setBinding(this);
}

WrapperLink::~WrapperLink()
{
    WrapperLink* first = firstOf(*mObject);
    WrapperLink** link = &first;
    // Ends only at this link, so the wrapper must still be on its object's list.
    while (*link != this)
        link = &(*link)->mNext;
    *link = mNext;
    mObject->setBinding(first);
}

WrapperLink* WrapperLink::firstOf(const ZtCore::LiveObject& object)
{
    return static_cast<WrapperLink*>(object.getBinding());
}

WrapperLink* WrapperLink::findLink(const void* owner, const ZtCore::LiveObject& object)
{
    WrapperLink* link = firstOf(object);
    while (link && link->mOwner != owner)
        link = link->mNext;
    return link;
}

} // namespace ZtScript
