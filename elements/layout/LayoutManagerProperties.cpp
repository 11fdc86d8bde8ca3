/*
 * Carries a script's `layout` and `resize` calls to the LayoutManagerBase that they were made on.
 * `layout` goes through runLayout(), which turns the first argument into a mode and picks between
 * layout() and layoutV2(); `resize` goes straight to the manager.
 */
#include "elements/layout/LayoutManagerProperties.h"

#include "elements/layout/LayoutManagerBase.h"
#include "objectmodel/WindowElementBase.h"
#include "objectmodel/support/Validators.h"
#include "quorvel/QuorvelBase.h"

namespace Quorvel {

namespace {

LayoutMode toLayoutMode(const Variant& value)
{
    const LayoutMode mode{value.getInteger()};
    // A script cannot ask for Resize: 1 and 2 are kept, while 3 or an unknown number becomes
    // Automatic.
    return mode == LayoutMode::Recalculate || mode == LayoutMode::Fill ? mode : LayoutMode::Automatic;
}

/// Takes both the compatibility mode and the window's creation property of the same name.
bool usesSecondVariant(ElementBase* container)
{
    const char* name = QuorvelBase::compatibilityModeQv2LayoutManager;
    const Ref<WindowElementBase> window = container ? container->getWindow() : nullptr;
    if (!window || !isCompatibilityModeEnabled(name))
        return false;
    const Ref<LiveObject> properties = toLiveObject(window->read(kQvProperty_CreationProps));
    return properties && properties->read(name).getBool();
}

int runLayout(LayoutManagerBase& manager, const Array& arguments, Error* error)
{
    const LayoutMode mode = toLayoutMode(arguments[0]);
    // The second argument is not read on this path: layoutV2() uses the strictness of the last
    // layout() or resize().
    if (usesSecondVariant(manager.getContainer()))
        return manager.layoutV2(mode, error);
    return manager.layout(mode, arguments[1].getBool(), error);
}

} // namespace

const PropertyTable LayoutManagerProperties::mPropertiesInfo = {
    {"layout", kQvProperty_Layout, kMethod},
    {"resize", kQvProperty_Resize, kMethod},
};

int LayoutManagerProperties::call(
    LiveObject& object, int id, const Array& arguments, Variant& result, Error* error)
{
    result = {};
    // Null for any other kind of object, which then has neither method. The reference also holds
    // the manager while a pass runs script code.
    const Ref<LayoutManagerBase> manager = dynamic_cast<LayoutManagerBase*>(&object);
    return guarded(*this, id, error, [&] {
        if (manager && id == kQvProperty_Layout)
            return runLayout(*manager, arguments, error);
        if (manager && id == kQvProperty_Resize)
            return manager->resize(arguments[0].getBool(), error);
        return kQvError_NoSuchMethod;
    });
}

} // namespace Quorvel
