// The engine's library has no type information, so this file, which derives from one of its classes, is
// compiled without it.

#include "ztscript/spidermonkey/Jobs.h"

#include <deque>
#include <js/Promise.h>
#include <js/RootingAPI.h>
#include <jsapi.h>
#include <memory>

namespace ZtScript::SpiderMonkey::Jobs {

namespace {

/// The jobs wait here until an engine comes to a safe point and runs them; the engine itself never does.
class Queue final : public JS::JobQueue {
public:
    JSObject* getIncumbentGlobal(JSContext* context) override { return JS::CurrentGlobalOrNull(context); }

    bool enqueuePromiseJob(JSContext* context, JS::HandleObject, JS::HandleObject job, JS::HandleObject,
        JS::HandleObject) override
    {
        mJobs.emplace_back(std::make_unique<JS::PersistentRootedObject>(context, job));
        return true;
    }

    void runJobs(JSContext*) override {}

    bool empty() const override { return mJobs.empty(); }

    JSObject* take()
    {
        if (mJobs.empty())
            return nullptr;
        JSObject* job = mJobs.front()->get();
        mJobs.pop_front();
        return job;
    }

private:
    /// Only a debugger saves the queue, and scripts have none.
    js::UniquePtr<SavedJobQueue> saveJobQueue(JSContext*) override { return nullptr; }

    std::deque<std::unique_ptr<JS::PersistentRootedObject>> mJobs;
};

Queue* queue = nullptr;

} // namespace

void install(JSContext* context)
{
    // Never destroyed: the context lives as long as the process.
    queue = new Queue;
    JS::SetJobQueue(context, queue);
}

void clear()
{
    while (queue && queue->take()) {}
}

JSObject* take(JSContext*)
{
    return queue ? queue->take() : nullptr;
}

} // namespace ZtScript::SpiderMonkey::Jobs
