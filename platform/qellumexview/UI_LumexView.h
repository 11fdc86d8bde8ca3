#pragma once

#include "qelui/controls/UI_ControlView.h"
#include "ztcore/bridge/TavrelInterface.h"

#define QELLUMEXVIEW_API __attribute__((visibility("default")))

namespace qellumexview {

class MovieScript;

struct StageInitArguments {
    /// Has what a movie's script throws written to Qt's log.
    bool enableDebugger = false;
};

/// Plays a movie: an SVG file, scaled in proportion to fit the view, whose scripts run in a sandbox. A movie
/// reaches no other file and no network. Calls and replies are texts in the `ZtCore::InvokeFormat`.
///
/// Loading and calling run the movie's scripts, and so `HandleOutlinkCall`, which may load another movie or
/// let go of the view.
class QELLUMEXVIEW_API UI_LumexView : public qelui::controls::UI_ControlView,
                                      private ZtCore::TavrelInterface::Player {
public:
    /// Replaces the movie by a file or, with `isApplication`, by the one that a folder's descriptor names.
    /// After false, which a URL always gives, the view is empty.
    bool LoadLumexMovie(qelui::WideStringView path, bool isApplication);
    void UnloadMovie();

    /// Calls a function that the movie has exposed; false when that fails.
    bool CallFunction(qelui::WideStringView request, qelui::WideString& reply);

    /// Stands for whichever movie is loaded, and lives as long as the view.
    ZtCore::TavrelInterface::Player& GetPlayer() { return *this; }

protected:
    explicit UI_LumexView(StageInitArguments arguments);
    ~UI_LumexView() override;

    /// Answers a call from the movie.
    virtual qelui::WideString HandleOutlinkCall(qelui::WideStringView request) = 0;
    /// Is offered a new movie's own rectangle, and returns the one that it shall have.
    virtual qelui::RectF ConstrainMovieRect(const qelui::RectF& proposed) = 0;
    /// Is told the movie's rectangle, which is empty without a movie.
    virtual void SetMovieRect(const qelui::RectF& rect) = 0;

private:
    class Stage;

    bool exposes(const ZtCore::String& functionName) const override;
    std::optional<ZtCore::String> callFunction(const ZtCore::String& request) override;

    void RunScripts(const std::vector<ZtCore::String>& texts, const ZtCore::String& fileName);
    void DropScript();

    StageInitArguments mArguments;
    /// Shared with the calls that are running it. A movie without scripts has none.
    std::shared_ptr<MovieScript> mScript;
};

} // namespace qellumexview
