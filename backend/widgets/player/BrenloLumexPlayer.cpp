#include "backend/widgets/player/BrenloLumexPlayer.h"

#include "elements/player/OutlinkMessage.h"
#include "quorvel/QuorvelBase.h"
#include "ztcore/system/FileSpec.h"
#include "ztcore/values/Numbers.h"

namespace Quorvel {

namespace {

using ZtCore::FileSpec;

constexpr int kLengthWithoutMovie = 50;

boost::intrusive_ptr<BrenloLumexView> makeView(const ElementBase& element)
{
    return qelui::MakeRef<BrenloLumexView>(qellumexview::StageInitArguments{
        .enableDebugger = element.getCreationProperty("enableDebugger").getBool()});
}

/// Empty for a movie that stands alone.
FileSpec findApplicationFolder(const FileSpec& movie)
{
    FileSpec beside = movie;
    beside.changePath("../" + movie.getRootName() + "-app.xml");
    if (!movie.exists() || !beside.exists())
        return movie.isFolder() ? movie : FileSpec();
    beside.changePath("..");
    return beside;
}

void logResult(const ElementBase& element, const Variant& result)
{
    if (!QuorvelBase::isLogging(kQvLog_Events))
        return;
    element.logEventHandler(result.isDefined()
            ? String::print("Lumex Outlink.call: result '%ls'", result.toString())
            : "Lumex Outlink.call: no result returned",
        "");
}

} // namespace

BrenloLumexPlayer::BrenloLumexPlayer(ElementBase& element)
    : BrenloTitledControl(element, Mode::TitleView, makeView(element))
{
    const Variant package = element.getCreationProperty("packageName");
    const String packageName = package.isDefined() ? package.toString() : String();

    initFrameworkControl();
    getNode().SetWantsKeyboardFocus(true);
    getNode().SetOutlinkCallHandler(callback<&BrenloLumexPlayer::onOutlinkCall>());
    if (!packageName.isEmpty()) {
        mTavrelInterface = makeRef<ZtCore::TavrelInterface>(getNode().GetPlayer(), packageName);
        element.putByName("tavrel", mTavrelInterface);
    }
}

BrenloLumexPlayer::~BrenloLumexPlayer()
{
    disconnect();
}

void BrenloLumexPlayer::invalidate()
{
    disconnect();
    getNode().UnloadMovie();
    BrenloTitledControl::invalidate();
}

void BrenloLumexPlayer::disconnect()
{
    getNode().SetOutlinkCallHandler(nullptr);
    if (const auto link = std::exchange(mTavrelInterface, nullptr))
        link->invalidate();
}

void* BrenloLumexPlayer::getInterface(UIWidgetInterfaceID id)
{
    if (id == kLumexPlayerInterfaceID)
        return static_cast<UIWidgetLumexPlayerInterface*>(this);
    return BrenloTitledControl::getInterface(id);
}

void BrenloLumexPlayer::loadMovie(const String& location)
{
    const Ref<ElementBase> element = &getElement();
    const FileSpec folder = findApplicationFolder(FileSpec(location));
    const bool isApplication = !folder.isEmpty();
    getNode().LoadLumexMovie(stringToHostString(isApplication ? folder.getPath() : location), isApplication);
    if (isValid())
        arrange();
}

String BrenloLumexPlayer::invokeFunction(const String& request)
{
    qelui::WideString reply;
    return getNode().CallFunction(stringToHostString(request), reply) ? hostStringToString(reply) : String();
}

Size BrenloLumexPlayer::getControlSize() const
{
    const auto toLength = [](float length) {
        return length >= 1 ? ZtCore::truncateTo(length) : kLengthWithoutMovie;
    };
    const qelui::RectF& movie = getNode().GetMovieRect();
    return {toLength(movie.width), toLength(movie.height)};
}

String BrenloLumexPlayer::onOutlinkCall(const String& request)
{
    const ElementBase& element = getElement();
    String reply;
    guarded(nullptr, [&] {
        const OutlinkMessage call = OutlinkMessage::fromRequest(request);
        if (call.getFunctionName().isEmpty())
            return;
        Variant result;
        throwIfFailed(uiElementNotifyEvent(call.getFunctionName(), call.getArguments(), result, nullptr));
        logResult(element, result);
        if (result.isDefined())
            reply = OutlinkMessage(result).toXML();
    });
    return reply;
}

std::unique_ptr<UIWidget> createBrenloLumexPlayer(ElementBase& element, void* hostNode)
{
    return createControl<BrenloLumexPlayer>(element, hostNode);
}

} // namespace Quorvel
