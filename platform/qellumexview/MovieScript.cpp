/*
 * Runs a movie's scripts in a sandboxed engine and carries calls both ways as text. The
 * constructor defines two native functions and gathers them in a script object before any movie
 * script can run. Scripts then fill mExposed through Expose, and Call looks up the host's requests
 * there; CallOut takes the other direction, through mOutlink.
 */
#include "qellumexview/MovieScript.h"

#include "ztcore/bridge/InvokeFormat.h"

#include <QtGlobal>

namespace qellumexview {

using namespace ZtCore;
using InvokeFormat::Direction;
using ZtScript::Engine;

namespace {

/// A movie runs on the host's UI thread, which stands still meanwhile.
constexpr std::chrono::seconds kTimeBudget{1};

// The object keeps both functions, so deleting the globals leaves it as the one way to reach them.
constexpr char kMakeOutlink[] = "var Outlink = {call: call, expose: expose}; delete call; delete expose;";

void Report(const Engine::Failure& failure)
{
    qWarning("%s:%d: %s", failure.file.encode().c_str(), failure.line, failure.message.encode().c_str());
}

} // namespace

MovieScript::MovieScript(Outlink outlink, bool reportsFailures)
    : mOutlink(std::move(outlink))
    , mEngine(Engine::create({
          .name = "movie",
          .sandboxed = true,
          .timeBudget = kTimeBudget,
          .errorHandler = reportsFailures ? Report : nullptr,
      }))
{
    // Both bound functions hold this object's address, so it has to stay where it was made.
    mEngine->defineFunction("call", std::bind_front(&MovieScript::CallOut, this));
    mEngine->defineFunction("expose", std::bind_front(&MovieScript::Expose, this));
    Run(kMakeOutlink, {});
}

bool MovieScript::Run(const String& text, const String& fileName)
{
    Variant ignored;
    return mEngine->evaluate(text, fileName, {}, ignored) == kErrOK;
}

std::optional<String> MovieScript::Call(const String& request)
{
    InvokeFormat::Call call;
    Variant result;
    String reply;
    // Each step needs the one before it, and the chain stops at the first that fails.
    const bool answered = InvokeFormat::readCall(request, Direction::ToMovie, call) == kErrOK
        && mEngine->call(mExposed.get(call.functionName), {}, call.arguments, result) == kErrOK
        && InvokeFormat::writeValue(result, reply) == kErrOK;
    // Reached after a failure too, which is why the chain above sets a flag and does not return
    // early.
    mEngine->finishHandler();
    return answered ? std::optional(reply) : std::nullopt;
}

int MovieScript::CallOut(const Array& arguments, Variant& result, Error* error)
{
    if (!arguments[0].isString())
        return kErrBadArgument;
    String request;
    // The first argument is the name and the rest are passed on: call("save", 1, 2) sends "save"
    // with 1 and 2.
    if (const int code = InvokeFormat::writeCall(
            {arguments[0].toString(), arguments.from(1)}, Direction::FromMovie, request, error))
        return code;

    // A copy, since whoever answers may disconnect this movie.
    const Outlink outlink = mOutlink;
    return InvokeFormat::readValue(outlink ? outlink(request) : String(), result, error);
}

int MovieScript::Expose(const Array& arguments, Variant&, Error*)
{
    if (!arguments[0].isString() || !arguments[1].isFunction())
        return kErrBadArgument;
    mExposed.set(arguments[0].toString(), arguments[1]);
    return kErrOK;
}

} // namespace qellumexview
