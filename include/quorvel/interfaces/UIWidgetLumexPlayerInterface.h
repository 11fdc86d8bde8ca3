#pragma once

#include "quorvel/UIWidget.h"

namespace Quorvel {

/// A widget that plays a movie.
class QUORVEL_API UIWidgetLumexPlayerInterface {
public:
    static constexpr auto kInterfaceID = UIWidget::kLumexPlayerInterfaceID;

    virtual ~UIWidgetLumexPlayerInterface() = default;

    /// Takes a path or a URL.
    virtual void loadMovie(const String& location) = 0;
    /// Calls a function of the movie. The request and the reply are XML texts.
    virtual String invokeFunction(const String& request) = 0;
};

} // namespace Quorvel
