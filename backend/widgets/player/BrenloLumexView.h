#pragma once

#include "qellumexview/UI_LumexView.h"
#include "quorvel/Types.h"

#include <functional>

namespace Quorvel {

/// The movie view of a player: it remembers the movie's rectangle, and hands the movie's calls to a function.
class BrenloLumexView : public qellumexview::UI_LumexView {
public:
    using OutlinkCallHandler = std::function<String(const String& request)>;

    explicit BrenloLumexView(qellumexview::StageInitArguments arguments)
        : UI_LumexView(arguments)
    {
    }

    const qelui::RectF& GetMovieRect() const { return mMovieRect; }
    /// Without a handler, the movie's calls get an empty reply.
    void SetOutlinkCallHandler(OutlinkCallHandler handler) { mOutlinkCallHandler = std::move(handler); }

private:
    qelui::WideString HandleOutlinkCall(qelui::WideStringView request) override;
    qelui::RectF ConstrainMovieRect(const qelui::RectF& proposed) override { return mMovieRect = proposed; }
    void SetMovieRect(const qelui::RectF& rect) override { mMovieRect = rect; }

    qelui::RectF mMovieRect;
    OutlinkCallHandler mOutlinkCallHandler;
};

} // namespace Quorvel
