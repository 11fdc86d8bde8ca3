#include "objectmodel/components/TitleProperties.h"

#include "objectmodel/ElementBase.h"
#include "objectmodel/components/TextProperties.h"
#include "objectmodel/support/StoredObjects.h"

namespace Quorvel {

namespace {

const char* toJustifyWord(Alignment justify)
{
    return justify == Alignment::Center ? "center" : justify == Alignment::Right ? "right" : "left";
}

bool isTitle(int id)
{
    return id == kQvProperty_Title || id == kQvProperty_Text;
}

} // namespace

const PropertyTable TitleProperties::mPropertiesInfo = {
    {"text", kQvProperty_Text, kReadWrite | kAlias, "string"},
    {"title", kQvProperty_Title, kReadWrite, "string"},
};

TitleProperties::TitleProperties()
    : mTable(mPropertiesInfo)
{
    setPropertyManager(&mTable);
    setDefaultValue(kQvProperty_Title, "");
}

void TitleProperties::initialize(ElementBase&)
{
    setupTitleLayout({});
}

void TitleProperties::setupTitleLayout(const TitleLayout::Settings& settings)
{
    mTable.registerProperty({"titleLayout", kQvProperty_TitleLayout, kReadWrite, "Object"});
    setDefaultValue(kQvProperty_TitleLayout, makeRef<TitleLayout>(settings));
    if (settings.justify != Alignment::None) {
        mTable.registerProperty({"justify", kQvProperty_Justify, kReadWrite, "string"});
        setDefaultValue(kQvProperty_Justify, toJustifyWord(settings.justify));
    }
}

int TitleProperties::get(LiveObject& object, int id, Variant& value, Error* error)
{
    if (id != kQvProperty_TitleLayout)
        return UIElementProperties::get(object, id, value, error);
    return guarded(id, error, [&] { value = bindToProperty(fetchOwnLayout(elementOf(object)), object, id); });
}

Variant TitleProperties::fetchOwnLayout(ElementBase& element) const
{
    Variant layout = fetch(element, kQvProperty_TitleLayout);
    const TitleLayout* shared = getDefaultValue(kQvProperty_TitleLayout).as<TitleLayout>();
    if (shared && layout.getLiveObject() == shared) {
        layout = makeRef<TitleLayout>(shared->getSettings());
        element.setProperty(kQvProperty_TitleLayout, layout);
    }
    return layout;
}

int TitleProperties::put(LiveObject& object, int id, const Variant& value, Error* error)
{
    return guarded(id, error, [&] {
        if (isTitle(id))
            return store(object, id, TextProperties::adoptMnemonic(elementOf(object), value.toString()));
        if (id == kQvProperty_Justify)
            return store(object, id, value.toString());
        return id == kQvProperty_TitleLayout ? putLayout(elementOf(object), value) : kQvError_Undefined;
    });
}

int TitleProperties::putLayout(ElementBase& element, const Variant& value)
{
    const Variant current = fetch(element, kQvProperty_TitleLayout);
    const auto layout = makeRef<TitleLayout>(value, element, current.as<TitleLayout>());
    setNextObjectID(element, kQvProperty_TitleLayout, *layout);
    return store(element, kQvProperty_TitleLayout, layout);
}

Variant TitleProperties::readView(UIWidget& widget, int id)
{
    if (isTitle(id))
        return widget.getTitle().convertLF();
    return id == kQvProperty_Justify ? widget.getTextJustify() : Variant();
}

void TitleProperties::writeView(UIWidget& widget, int id, const Variant& value)
{
    if (isTitle(id))
        widget.setTitle(value.toString());
    else if (id == kQvProperty_Justify)
        widget.setTextJustify(value.toString());
    else if (TitleLayout* layout = value.as<TitleLayout>())
        widget.setTitleLayout(*layout);
}

} // namespace Quorvel
