#pragma once

#include "ztcore/values/HashTable.h"
#include "ztscript/Engine.h"

namespace qellumexview {

/// The script side of one movie: an engine that sees nothing but `Outlink.call(name, ...arguments)` and
/// `Outlink.expose(name, function)`. Whoever runs it must keep it alive meanwhile.
class MovieScript : private boost::noncopyable {
public:
    /// Takes a call from the movie and gives the reply, both in the InvokeFormat.
    using Outlink = std::function<ZtCore::String(const ZtCore::String& request)>;

    /// With `reportsFailures`, what the movie throws is written to Qt's log.
    MovieScript(Outlink outlink, bool reportsFailures);

    /// False when the script throws or runs for too long.
    bool Run(const ZtCore::String& text, const ZtCore::String& fileName);

    bool Exposes(const ZtCore::String& name) const { return mExposed.find(name) != nullptr; }
    /// Nothing when there is no such function, or it throws, runs for too long or gives what cannot be sent.
    std::optional<ZtCore::String> Call(const ZtCore::String& request);

    /// From now on `Outlink.call` reaches nobody. Code that is running goes on to its end.
    void Disconnect() { mOutlink = nullptr; }

private:
    int CallOut(const ZtCore::Array& arguments, ZtCore::Variant& result, ZtCore::Error* error);
    int Expose(const ZtCore::Array& arguments, ZtCore::Variant& result, ZtCore::Error* error);

    Outlink mOutlink;
    std::unique_ptr<ZtScript::Engine> mEngine;
    ZtCore::HashTable<ZtCore::Variant> mExposed;
};

} // namespace qellumexview
