/*
 * Passes the cached bytes, uncopied, to the engine's start-up call and returns its success.
 */
#include "ztscript/spidermonkey/SelfHostedCache.h"

#include <js/Initialization.h>

namespace ZtScript::SpiderMonkey {

bool loadSelfHostedCode(JSContext* context, std::span<const std::uint8_t> cache)
{
    return JS::InitSelfHostedCode(context, {cache.data(), cache.size()});
}

} // namespace ZtScript::SpiderMonkey
