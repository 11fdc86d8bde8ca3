/*
 * Shows an SVG movie on a Qt widget and runs its scripts. Loading first unloads the old movie,
 * then shows the picture, settles the rectangle and runs the scripts last. Stage owns the
 * renderer, while mScript holds the script side. Code that runs scripts keeps its own share of
 * that, because a script can reach HandleOutlinkCall and so unload the movie in the middle of a
 * call.
 */
#include "qellumexview/UI_LumexView.h"

#include "qellumexview/MovieFile.h"
#include "qellumexview/MovieScript.h"
#include "qelui/qt/Conversions.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QWidget>

namespace qellumexview {

using ZtCore::FileSpec;
using ZtCore::String;

class UI_LumexView::Stage : public QWidget {
public:
    bool Show(const std::string& picture)
    {
        auto renderer = std::make_unique<QSvgRenderer>(QByteArray::fromStdString(picture));
        // Checked before the old renderer is replaced, so a picture that cannot be drawn changes
        // nothing here.
        if (!renderer->isValid())
            return false;
        connect(renderer.get(), &QSvgRenderer::repaintNeeded, this, qOverload<>(&QWidget::update));
        mRenderer = std::move(renderer);
        update();
        return true;
    }

    void Clear()
    {
        mRenderer.reset();
        update();
    }

    // Needs a renderer, so call it only after Show has succeeded. Raising the size to at least
    // zero turns Qt's invalid size of -1 by -1 into an empty one.
    QSize GetMovieSize() const { return mRenderer->defaultSize().expandedTo({0, 0}); }

private:
    void paintEvent(QPaintEvent*) override
    {
        if (!mRenderer || GetMovieSize().isEmpty())
            return;
        // A movie of 200 by 100 in a view of 300 by 300 becomes 300 by 150, with 75 left free
        // above and below.
        QRectF frame({}, QSizeF(GetMovieSize()).scaled(size(), Qt::KeepAspectRatio));
        frame.moveCenter(QRectF(rect()).center());

        QPainter painter(this);
        painter.setClipRect(frame);
        mRenderer->render(&painter, frame);
    }

    std::unique_ptr<QSvgRenderer> mRenderer;
};

UI_LumexView::UI_LumexView(StageInitArguments arguments)
    : UI_ControlView(std::make_unique<Stage>())
    , mArguments(arguments)
{
}

UI_LumexView::~UI_LumexView()
{
    // A call that is still running can keep the script alive beyond the view, and its outlink
    // holds a bare pointer to the view.
    DropScript();
}

bool UI_LumexView::LoadLumexMovie(qelui::WideStringView path, bool isApplication)
{
    UnloadMovie();
    const FileSpec file = isApplication ? MovieFile::FindInApplication(FileSpec(path)) : FileSpec(path);
    const std::optional<MovieFile> movie = MovieFile::Read(file);
    auto& stage = GetWidgetAs<Stage>();
    if (!movie || !stage.Show(movie->picture))
        return false;

    // The rectangle is set before any script runs. Nothing after RunScripts may touch the view,
    // which a script's call can have released.
    SetMovieRect(ConstrainMovieRect(qelui::qt::ToRectF(QRect({}, stage.GetMovieSize()))));
    if (!movie->scripts.empty())
        RunScripts(movie->scripts, file.getPath());
    return true;
}

void UI_LumexView::UnloadMovie()
{
    DropScript();
    GetWidgetAs<Stage>().Clear();
    SetMovieRect({});
}

bool UI_LumexView::CallFunction(qelui::WideStringView request, qelui::WideString& reply)
{
    const std::optional<String> answer = callFunction(request);
    if (answer)
        reply = answer->view();
    return answer.has_value();
}

bool UI_LumexView::exposes(const String& functionName) const
{
    return mScript && mScript->Exposes(functionName);
}

std::optional<String> UI_LumexView::callFunction(const String& request)
{
    const std::shared_ptr<MovieScript> script = mScript;
    return script ? script->Call(request) : std::nullopt;
}

void UI_LumexView::RunScripts(const std::vector<String>& texts, const String& fileName)
{
    const auto outlink = [this](const String& request) -> String {
        // Holds the view until the handler has returned.
        const qelui::ui::NodePtr self = this;
        return HandleOutlinkCall(request.view());
    };
    // Stored before the first script runs, so functions are callable as soon as they are exposed.
    // The local share outlasts a reload from within a script.
    const auto script = mScript = std::make_shared<MovieScript>(outlink, mArguments.enableDebugger);

    // After a failure the rest is left out, so that many endless scripts cost no more time than one.
    for (const String& text : texts) {
        if (!script->Run(text, fileName))
            break;
    }
}

void UI_LumexView::DropScript()
{
    if (const auto script = std::exchange(mScript, nullptr))
        script->Disconnect();
}

} // namespace qellumexview
