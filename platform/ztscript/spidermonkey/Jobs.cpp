// The engine's library has no type information, so this file, which derives from one of its classes, is
// compiled without it.

#include "ztscript/spidermonkey/Jobs.h"

#include <algorithm>
#include <deque>
#include <js/Promise.h>
#include <js/RootingAPI.h>
#include <jsapi.h>
#include <memory>

namespace ZtScript::SpiderMonkey::Jobs {

namespace {

/// Objects kept alive in the order they came, until they are taken.
class RootedQueue {
public:
    void push(JSContext* context, JS::HandleObject object)
    {
        mObjects.emplace_back(std::make_unique<JS::PersistentRootedObject>(context, object));
    }

    /// The oldest object, taken off; null when none is left.
    JSObject* take()
    {
        if (mObjects.empty())
            return nullptr;
        JSObject* object = mObjects.front()->get();
        mObjects.pop_front();
        return object;
    }

    void remove(JS::HandleObject object)
    {
        const auto found = std::find_if(
            mObjects.begin(), mObjects.end(), [&](const auto& kept) { return kept->get() == object.get(); });
        if (found != mObjects.end())
            mObjects.erase(found);
    }

    bool empty() const { return mObjects.empty(); }

private:
    std::deque<std::unique_ptr<JS::PersistentRootedObject>> mObjects;
};

/// The jobs wait here until an engine comes to a safe point and runs them; the engine itself never does.
class Queue final : public JS::JobQueue {
public:
    JSObject* getIncumbentGlobal(JSContext* context) override { return JS::CurrentGlobalOrNull(context); }

    bool enqueuePromiseJob(JSContext* context, JS::HandleObject, JS::HandleObject job, JS::HandleObject,
        JS::HandleObject) override
    {
        mJobs.push(context, job);
        return true;
    }

    void runJobs(JSContext*) override {}

    bool empty() const override { return mJobs.empty(); }

    JSObject* take() { return mJobs.take(); }

private:
    /// Only a debugger saves the queue, and scripts have none.
    js::UniquePtr<SavedJobQueue> saveJobQueue(JSContext*) override { return nullptr; }

    RootedQueue mJobs;
};

Queue* queue = nullptr;

/// Promises rejected while nothing handled them; one leaves when a handler comes, or when it is told.
RootedQueue* rejections = nullptr;

void trackRejection(
    JSContext* context, bool, JS::HandleObject promise, JS::PromiseRejectionHandlingState state, void*)
{
    if (state == JS::PromiseRejectionHandlingState::Unhandled)
        rejections->push(context, promise);
    else
        rejections->remove(promise);
}

} // namespace

void install(JSContext* context)
{
    // Never destroyed: the context lives as long as the process.
    queue = new Queue;
    JS::SetJobQueue(context, queue);
    rejections = new RootedQueue;
    JS::SetPromiseRejectionTrackerCallback(context, trackRejection);
}

void clear()
{
    while (take(nullptr)) {}
    while (takeUnhandledRejection()) {}
}

JSObject* take(JSContext*)
{
    return queue ? queue->take() : nullptr;
}

bool areWaiting()
{
    return queue && !queue->empty();
}

JSObject* takeUnhandledRejection()
{
    return rejections ? rejections->take() : nullptr;
}

} // namespace ZtScript::SpiderMonkey::Jobs
