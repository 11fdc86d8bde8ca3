#include "quorvel/UIWidget.h"

#include "objectmodel/ElementBase.h"
#include "objectmodel/peers/DummyWidgetGState.h"
#include "objectmodel/support/Units.h"
#include "quorvel/Factory.h"
#include "quorvel/interfaces/UIWidgetButtonInterface.h"
#include "quorvel/interfaces/UIWidgetDocumentInterface.h"
#include "quorvel/interfaces/UIWidgetListInterface.h"
#include "quorvel/interfaces/UIWidgetListItemInterface.h"
#include "quorvel/interfaces/UIWidgetLumexPlayerInterface.h"
#include "quorvel/interfaces/UIWidgetSelectionInterface.h"
#include "quorvel/interfaces/UIWidgetTabInterface.h"
#include "quorvel/interfaces/UIWidgetWindowInterface.h"
#include "ztcore/values/Numbers.h"

#include <tuple>

namespace Quorvel {

namespace {

template <class Interface>
Interface& requireInterface(UIWidget& widget)
{
    auto* found = widget.findInterface<Interface>();
    if (!found)
        throw RuntimeError(kQvError_BadObject);
    return *found;
}

} // namespace

UIWidget::UIWidget(ElementBase& element)
    : mElement(element)
{
}

UIWidget::~UIWidget()
{
    if (mDelegate)
        mDelegate->mBoss = nullptr;
    // Whoever deletes a delegate takes it from its boss.
    if (mBoss)
        std::ignore = mBoss->mDelegate.release();
}

void UIWidget::becomeDelegate(UIWidget& boss)
{
    ElementBase& element = getElement();
    UIWidget* const current = element.getWidget();
    if (boss.mDelegate)
        boss.mDelegate->mBoss = nullptr;
    mBoss = &boss;
    boss.mDelegate.reset(current == this ? element.takeWidget().release() : this);
    if (current && current != &boss)
        element.setWidget(std::unique_ptr<UIWidget>(&boss));

    if (&boss.getGState() != &getGState())
        getGState().becomeDelegate(boss.getGState());
}

void UIWidget::attachEventHandlerToBoss()
{
    throwNotSupported();
}

void UIWidget::detachEventHandlerFromBoss()
{
    throwNotSupported();
}

bool UIWidget::isValid() const
{
    return mDelegate ? mDelegate->isValid() : mValid;
}

void UIWidget::invalidate()
{
    if (mDelegate)
        return mDelegate->invalidate();
    mValid = false;
}

void UIWidget::visitReferences(ZtCore::ReferenceVisitor& visitor) const
{
    if (mDelegate)
        mDelegate->visitReferences(visitor);
}

LiveObject& UIWidget::getUIElement() const
{
    return getElement();
}

ElementBase& UIWidget::getElement() const
{
    return mDelegate ? mDelegate->getElement() : mElement;
}

UIWidgetGState& UIWidget::getGState() const
{
    return mDelegate ? mDelegate->getGState() : DummyWidgetGState::getShared();
}

bool UIWidget::isQuorvelCreated() const
{
    return !mDelegate || mDelegate->isQuorvelCreated();
}

void* UIWidget::getFrameworkControl() const
{
    return mDelegate ? mDelegate->getFrameworkControl() : nullptr;
}

void* UIWidget::getInterface(UIWidgetInterfaceID id)
{
    return mDelegate ? mDelegate->getInterface(id) : nullptr;
}

UIWidgetGraphicsInterface& UIWidget::getGraphicsInterface()
{
    return requireInterface<UIWidgetGraphicsInterface>(*this);
}

UIWidgetWindowInterface& UIWidget::getWindowInterface()
{
    return requireInterface<UIWidgetWindowInterface>(*this);
}

UIWidgetListInterface& UIWidget::getListInterface()
{
    return requireInterface<UIWidgetListInterface>(*this);
}

UIWidgetListItemInterface& UIWidget::getListItemInterface()
{
    return requireInterface<UIWidgetListItemInterface>(*this);
}

UIWidgetButtonInterface& UIWidget::getButtonInterface()
{
    return requireInterface<UIWidgetButtonInterface>(*this);
}

UIWidgetLumexPlayerInterface& UIWidget::getLumexPlayerInterface()
{
    return requireInterface<UIWidgetLumexPlayerInterface>(*this);
}

UIWidgetTabInterface& UIWidget::getTabInterface()
{
    return requireInterface<UIWidgetTabInterface>(*this);
}

UIWidgetSelectionInterface& UIWidget::getSelectionInterface()
{
    return requireInterface<UIWidgetSelectionInterface>(*this);
}

UIWidgetDocumentInterface& UIWidget::getDocumentInterface()
{
    return requireInterface<UIWidgetDocumentInterface>(*this);
}

Size UIWidget::getMaximumSize() const
{
    if (mDelegate)
        return mDelegate->getMaximumSize();
    return toLogicalUnits(Factory::getCurrent().getFrameworkInfo().getLargestWindowSize());
}

Size UIWidget::getMinimumSize() const
{
    return mDelegate ? mDelegate->getMinimumSize() : Size();
}

Size UIWidget::getFrameSize(Size inner)
{
    return mDelegate ? mDelegate->getFrameSize(inner) : inner;
}

Location UIWidget::getLocation() const
{
    if (mDelegate)
        return mDelegate->getLocation();
    const Rect bounds = refreshCachedBounds();
    return {ZtCore::truncateTo(bounds.left), ZtCore::truncateTo(bounds.top)};
}

void UIWidget::setLocation(Location location)
{
    if (mDelegate)
        return mDelegate->setLocation(location);
    if (updateCachedLocation(location))
        pushCachedBounds();
}

Size UIWidget::getSize() const
{
    if (mDelegate)
        return mDelegate->getSize();
    const Rect bounds = refreshCachedBounds();
    return {ZtCore::truncateTo(bounds.width()), ZtCore::truncateTo(bounds.height())};
}

void UIWidget::setSize(Size size)
{
    if (mDelegate)
        return mDelegate->setSize(size);
    if (updateCachedSize(size))
        pushCachedBounds();
}

bool UIWidget::updateCachedLocation(Location location)
{
    if ((mBoundsFlags & kBoundsOrigin) && mCachedBounds.left == location.x && mCachedBounds.top == location.y)
        return false;
    mCachedBounds.moveBy(location.x - mCachedBounds.left, location.y - mCachedBounds.top);
    mBoundsFlags |= kBoundsOrigin;
    return true;
}

bool UIWidget::updateCachedSize(Size size)
{
    if (haveCompleteBounds() && mCachedBounds.width() == size.width && mCachedBounds.height() == size.height)
        return false;
    mCachedBounds.right = mCachedBounds.left + size.width;
    mCachedBounds.bottom = mCachedBounds.top + size.height;
    mBoundsFlags |= kBoundsSize;
    return true;
}

void UIWidget::replaceCompleteBounds(const Rect& bounds) const
{
    mCachedBounds = bounds;
    mBoundsFlags = kBoundsOrigin | kBoundsSize;
}

Rect UIWidget::refreshCachedBounds() const
{
    const Rect bounds = getBounds();
    if (haveCompleteBounds())
        replaceCompleteBounds(bounds);
    return bounds;
}

void UIWidget::pushCachedBounds()
{
    // A copy, since moving a control can run a handler that changes the cache.
    if (haveCompleteBounds())
        setBounds(Rect(mCachedBounds));
}

void UIWidget::setTitleLayout(LiveObject& layout)
{
    if (mDelegate)
        mDelegate->setTitleLayout(layout);
}

} // namespace Quorvel
