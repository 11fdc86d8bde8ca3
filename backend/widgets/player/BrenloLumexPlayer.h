#pragma once

#include "backend/widgets/player/BrenloLumexView.h"
#include "backend/widgets/titles/BrenloTitledControl.h"
#include "quorvel/interfaces/UIWidgetLumexPlayerInterface.h"

namespace Quorvel {

/// Plays a movie, and carries calls between it and the element. An element with the creation property
/// `packageName` gets the property `tavrel`, whose methods are the movie's functions.
class BrenloLumexPlayer : public BrenloTitledControl<BrenloLumexView>, public UIWidgetLumexPlayerInterface {
public:
    explicit BrenloLumexPlayer(ElementBase& element);
    ~BrenloLumexPlayer() override;

    void invalidate() override;
    void* getInterface(UIWidgetInterfaceID id) override;

    /// A folder, or a movie with its descriptor beside it, is loaded as an application. A movie that cannot
    /// be loaded shows nothing.
    void loadMovie(const String& location) override;
    /// The reply is empty when the call fails.
    String invokeFunction(const String& request) override;

private:
    Size getControlSize() const override;
    /// The reply is empty unless the element has such a handler and that returns a value.
    String onOutlinkCall(const String& request);
    void disconnect();

    Ref<ZtCore::TavrelInterface> mTavrelInterface;
};

std::unique_ptr<UIWidget> createBrenloLumexPlayer(ElementBase& element, void* hostNode);

} // namespace Quorvel
