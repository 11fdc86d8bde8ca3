#include "elements/player/LumexPlayerProperties.h"

#include "elements/player/OutlinkMessage.h"
#include "objectmodel/ElementBase.h"
#include "quorvel/interfaces/UIWidgetLumexPlayerInterface.h"
#include "ztcore/system/FileSpec.h"

namespace Quorvel {

namespace {

constexpr std::string_view kFileScheme = "file://";

UIWidgetLumexPlayerInterface& playerOf(const ElementBase& element)
{
    return element.requireWidget().getLumexPlayerInterface();
}

const Variant& requireFirst(const Array& arguments)
{
    if (arguments[0].isUndefined())
        throw RuntimeError(kQvError_MissingArgument);
    return arguments[0];
}

bool hasPrefix(const String& text, const String& prefix)
{
    return text.substring(0, prefix.length()).ucmp(prefix) == 0;
}

String locateFile(const ZtCore::FileSpec& file)
{
    if (!file.isFile())
        throw RuntimeError(kQvError_FileNotFound, file.getPath());
    return file.getResolvedPath();
}

String locateMovie(const Variant& movie)
{
    if (const ZtCore::FileSpec* file = movie.getFileSpec())
        return locateFile(*file);
    String text = movie.toString();
    if (hasPrefix(text, "http:") || hasPrefix(text, "https:"))
        return text;
    return locateFile(
        ZtCore::FileSpec(hasPrefix(text, kFileScheme) ? text.substring(kFileScheme.size()) : text));
}

// Converting an argument can run a script that removes the player, so these two look for it afterwards.

void loadMovie(const ElementBase& element, const Array& arguments)
{
    const String location = locateMovie(requireFirst(arguments));
    playerOf(element).loadMovie(location);
}

Variant invokePlayerFunction(const ElementBase& element, const Array& arguments)
{
    const String request = OutlinkMessage(requireFirst(arguments).toString(), arguments.from(1)).toXML();
    return OutlinkMessage::fromReply(playerOf(element).invokeFunction(request)).getValue();
}

} // namespace

const PropertyTable LumexPlayerProperties::mPropertiesInfo = {
    {"invokePlayerFunction", kQvProperty_InvokePlayerFunction, kMethod},
    {"loadMovie", kQvProperty_loadMovie, kMethod},
    {"playMovie", kQvProperty_playMovie, kMethod},
    {"stopMovie", kQvProperty_stopMovie, kMethod},
};

int LumexPlayerProperties::call(
    LiveObject& object, int id, const Array& arguments, Variant& result, Error* error)
{
    return guarded(id, error, [&] {
        const ElementBase& element = elementOf(object);
        if (!element.findWidgetInterface<UIWidgetLumexPlayerInterface>())
            return kQvError_BadObject;

        switch (id) {
        case kQvProperty_InvokePlayerFunction:
            result = invokePlayerFunction(element, arguments);
            return kQvOK;
        case kQvProperty_loadMovie:
            loadMovie(element, arguments);
            return kQvOK;
        case kQvProperty_playMovie:
        case kQvProperty_stopMovie:
            return kQvOK;
        default:
            return kQvError_NoSuchMethod;
        }
    });
}

} // namespace Quorvel
