#pragma once

#include <js/TypeDecls.h>

namespace ZtScript::SpiderMonkey::Jobs {

/// Gives the context a queue for the jobs of promises, which the engines run at safe points, and keeps the
/// promises that were rejected while nothing handled them.
void install(JSContext* context);

/// Drops the jobs that wait and the rejections not yet told, before the context ends.
void clear();

/// The job that has waited longest, taken off the queue; null when none waits.
JSObject* take(JSContext* context);

/// Whether a job waits.
bool areWaiting();

/// The oldest promise rejected with no handler that has none still, taken off its list; null when none is
/// left. Engines tell these when the jobs have run, as a script's uncaught error is told.
JSObject* takeUnhandledRejection();

} // namespace ZtScript::SpiderMonkey::Jobs
