#pragma once

#include <js/TypeDecls.h>

namespace ZtScript::SpiderMonkey::Jobs {

/// Gives the context a queue for the jobs of promises, which the engines run at safe points.
void install(JSContext* context);

/// Drops the jobs that wait, before the context ends.
void clear();

/// The job that has waited longest, taken off the queue; null when none waits.
JSObject* take(JSContext* context);

} // namespace ZtScript::SpiderMonkey::Jobs
