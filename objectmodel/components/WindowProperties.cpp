#include "objectmodel/components/WindowProperties.h"

#include "objectmodel/WindowElementBase.h"
#include "objectmodel/support/Units.h"
#include "objectmodel/support/Validators.h"
#include "objectmodel/values/Bounds.h"
#include "objectmodel/values/Dimension.h"
#include "objectmodel/values/Point.h"
#include "quorvel/Factory.h"
#include "quorvel/interfaces/UIWidgetWindowInterface.h"
#include "ztcore/values/Numbers.h"

#include <cmath>
#include <numeric>

namespace Quorvel {

namespace {

constexpr double kTransparent = 0.0;
constexpr double kOpaque = 1.0;

const Variant& requireControlOrNull(const Variant& value)
{
    if (value.isNull())
        return value;
    validateType(value, Variant::Type::LiveObject);
    if (!value.as<ElementBase>() || value.getLiveObject()->getAs(kQvInterface_Container))
        throw RuntimeError(kQvError_BadArgument, value);
    return value;
}

/// Where an extent begins that is centred on `middle` and kept on the screen, whose start wins over its end.
int centerOnAxis(int extent, double middle, double screenStart, double screenEnd)
{
    const int halfExtent = extent / 2;
    const double centered = std::trunc(middle) - halfExtent;
    return ZtCore::truncateTo(std::max(std::min(centered, std::trunc(screenEnd) - extent), screenStart));
}

Rect getAreaToCenterOn(const Variant& target, const FrameworkInfo& framework)
{
    WindowElementBase* other = target.as<WindowElementBase>();
    const Ref<Bounds> frame = other ? other->read(kQvProperty_FrameBounds).as<Bounds>() : nullptr;
    return frame ? frame->getRect() : toLogicalUnits(framework.getDefaultScreenBounds());
}

int center(WindowElementBase& window, const Variant& target, Error* error)
{
    if (window.read(kQvProperty_Size).isUndefined()) {
        window.setPendingCenter(target);
        return kQvOK;
    }

    const FrameworkInfo& framework = Factory::getCurrent().getFrameworkInfo();
    const Rect screen = toLogicalUnits(framework.getScreenBounds());
    const Rect area = getAreaToCenterOn(target, framework);
    window.refreshPropertyFromView(kQvProperty_FrameSize);
    const Ref<Dimension> frame = window.read(kQvProperty_FrameSize).as<Dimension>();
    if (!frame)
        return kQvError_BadArgument;

    const auto [width, height] = frame->getSize();
    const int x = centerOnAxis(width, std::midpoint(area.left, area.right), screen.left, screen.right);
    const int y = centerOnAxis(height, std::midpoint(area.top, area.bottom), screen.top, screen.bottom);
    return window.put(kQvProperty_FrameLocation, makeRef<Point>(x, y), error);
}

int close(WindowElementBase& window, const Variant& modalResult)
{
    // The conversion may run script code, so it comes before the widget is looked at.
    const int result = window.isDialog() ? modalResult.getInteger() : 0;
    UIWidget* widget = window.getWidget();
    if (!widget) {
        const int code = window.notifyEvent(kQvEventOnClose);
        return code == kQvError_NoSuchMethod ? kQvOK : code;
    }
    if (window.isDialog())
        window.setModalResult(result);
    widget->getWindowInterface().close();
    return kQvOK;
}

int update(WindowElementBase& window)
{
    if (!window.hasWidget())
        return kQvError_NotSupported;
    window.getWidget()->getWindowInterface().update();
    return kQvOK;
}

ElementBase* findElement(WindowElementBase& window, const String& name)
{
    return window.getName() == name ? &window : window.findElementByProperty(kQvProperty_Name, name);
}

} // namespace

const PropertyTable WindowProperties::mPropertiesInfo = {
    {"cancelElement", kQvProperty_CancelElement, kReadWrite, "object"},
    {"center", kQvProperty_Center, kMethod, "undefined,window:object"},
    {"close", kQvProperty_Close, kMethod, "undefined,return:any"},
    {"defaultElement", kQvProperty_DefaultElement, kReadWrite, "object"},
    {"findElement", kQvProperty_FindElement, kMethod, "object,name:string"},
    {"maximized", kQvProperty_Maximized, kReadWrite, "boolean;;;false"},
    {"minimized", kQvProperty_Minimized, kReadWrite, "boolean;;;false"},
    {"opacity", kQvProperty_Opacity, kReadWrite, "number;0;1;1"},
    {"update", kQvProperty_Update, kMethod, "undefined"},
};

void WindowProperties::initialize(ElementBase&)
{
    setDefaultValue(kQvProperty_Maximized, false);
    setDefaultValue(kQvProperty_Minimized, false);
    setDefaultValue(kQvProperty_Opacity, kOpaque);
}

int WindowProperties::put(LiveObject& object, int id, const Variant& value, Error* error)
{
    return guarded(id, error, [&] {
        switch (id) {
        case kQvProperty_CancelElement:
        case kQvProperty_DefaultElement:
            return store(object, id, requireControlOrNull(value));
        case kQvProperty_Maximized:
        case kQvProperty_Minimized:
            return store(object, id, value.getBool());
        case kQvProperty_Opacity:
            return store(object, id, toNumberInRange(value, kTransparent, kOpaque));
        default:
            return kQvError_Undefined;
        }
    });
}

int WindowProperties::call(LiveObject& object, int id, const Array& arguments, Variant& result, Error* error)
{
    return guarded(id, error, [&] {
        WindowElementBase* window = object.as<WindowElementBase>();
        if (!window)
            return kQvError_NoSuchMethod;
        result = {};
        switch (id) {
        case kQvProperty_Center:
            return center(*window, arguments[0], error);
        case kQvProperty_Close:
            return close(*window, arguments[0]);
        case kQvProperty_FindElement:
            result = findElement(*window, getRequiredArgument(arguments, 0).toString());
            return kQvOK;
        case kQvProperty_Update:
            return update(*window);
        default:
            return kQvError_NoSuchMethod;
        }
    });
}

Variant WindowProperties::readView(UIWidget& widget, int id)
{
    switch (id) {
    case kQvProperty_Maximized:
        return widget.getWindowInterface().getMaximized();
    case kQvProperty_Minimized:
        return widget.getWindowInterface().getMinimized();
    case kQvProperty_Opacity:
        return widget.getWindowInterface().getOpacity();
    default:
        return {};
    }
}

bool WindowProperties::setViewProperty(ElementBase& element, int id, const Variant& value)
{
    WindowElementBase* window = element.as<WindowElementBase>();
    auto* view = element.findWidgetInterface<UIWidgetWindowInterface>();
    if (!window || !view)
        return false;

    if (id == kQvProperty_CancelElement)
        window->setCancelElement(value.as<ElementBase>());
    else if (id == kQvProperty_DefaultElement)
        window->setDefaultElement(value.as<ElementBase>());
    else if (id == kQvProperty_Maximized)
        view->setMaximized(value.getBool());
    else if (id == kQvProperty_Minimized)
        view->setMinimized(value.getBool());
    else if (id == kQvProperty_Opacity)
        view->setOpacity(value.getDouble());
    else
        return false;
    return true;
}

} // namespace Quorvel
