/*
 * Runs the layout or resize method of whatever an element's `layout` property holds. The property
 * is read anew for each call. A live object is called directly; other values go to
 * callScriptMethod(), where null means that there is nothing to do and a value that is no script
 * object is an error. Objects other than a LayoutManagerBase are noted in LayoutChanges before
 * they run.
 */
#include "elements/layout/LayoutCalls.h"

#include "elements/layout/LayoutManagerBase.h"
#include "elements/layout/passes/LayoutChanges.h"
#include "objectmodel/ElementBase.h"
#include "objectmodel/support/InvokeCallback.h"

namespace Quorvel {

namespace {

constexpr char kLayoutMethod[] = "layout";
constexpr char kResizeMethod[] = "resize";

Variant getLayoutObject(ElementBase& element)
{
    Variant layout = element.read(kQvProperty_Layout);
    // There is no telling what a script's or a host's layout object does.
    if (layout.isObject() && !dynamic_cast<LayoutManagerBase*>(layout.getLiveObject()))
        LayoutChanges::note();
    return layout;
}

int callScriptMethod(const Variant& layout, const char* name, const Array& arguments, Error* error)
{
    if (layout.isNull())
        return kQvOK;
    if (Variant result; layout.getScriptObject())
        return invokeScriptObjMethod(layout, name, arguments, result, error);
    if (error)
        error->push(kQvError_NotCallable, name);
    return kQvError_NotCallable;
}

} // namespace

int callLayoutMethod(ElementBase& element, LayoutMode mode, bool strict, Error* error)
{
    const Variant layout = getLayoutObject(element);
    const int modeNumber = static_cast<int>(mode);
    // A live object gets the mode and the strictness, a script's object just the mode: {1, true}
    // against {1} for a strict Recalculate.
    if (Variant result; LiveObject* object = layout.getLiveObject())
        return object->call(kQvProperty_Layout, {modeNumber, strict}, result, error);
    return callScriptMethod(layout, kLayoutMethod, {modeNumber}, error);
}

int callDefaultLayout(ElementBase& element, Error* error)
{
    return callLayoutMethod(element, LayoutMode::Automatic, false, error);
}

int callResizeMethod(ElementBase& element, bool strict, Error* error)
{
    const Variant layout = getLayoutObject(element);
    // `strict` reaches live objects alone; a script's `resize` is called without arguments.
    if (Variant result; LiveObject* object = layout.getLiveObject())
        return object->callByName(kResizeMethod, {strict}, result, error);
    return callScriptMethod(layout, kResizeMethod, {}, error);
}

} // namespace Quorvel
