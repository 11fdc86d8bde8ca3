#include "ztscript/spidermonkey/Library.h"

#include <js/BuildId.h>
#include <js/Initialization.h>
#include <js/Stack.h>
#include <jsapi.h>
#include <pthread.h>
#include <string_view>

namespace ZtScript::SpiderMonkey {

namespace {

/// The engine may use this much of the thread's stack; the rest is left to the native code that scripts call.
constexpr std::size_t kStackShare = 4;
constexpr std::size_t kStackShareOf = 5;
constexpr std::size_t kLargestStackQuota = std::size_t{6} << 20;

constexpr std::string_view kBuildId = "quorvel-" QUORVEL_VERSION_TEXT;

bool giveBuildId(JS::BuildIdCharVector* id)
{
    return id->append(kBuildId.data(), kBuildId.size());
}

std::size_t findStackQuota()
{
    pthread_attr_t attributes;
    if (pthread_getattr_np(pthread_self(), &attributes) != 0)
        return 0;
    void* lowest = nullptr;
    std::size_t size = 0;
    pthread_attr_getstack(&attributes, &lowest, &size);
    pthread_attr_destroy(&attributes);
    return std::min(size / kStackShareOf * kStackShare, kLargestStackQuota);
}

} // namespace

bool startLibrary()
{
    static const bool started = [] {
        if (!JS_Init())
            return false;
        JS::SetProcessBuildIdOp(giveBuildId);
        return true;
    }();
    return started;
}

JSContext* makeContext(std::size_t heapLimit)
{
    if (!startLibrary())
        return nullptr;
    JSContext* context = JS_NewContext(heapLimit);
    if (!context)
        return nullptr;
    JS_SetNativeStackQuota(context, findStackQuota());
    if (!JS::InitSelfHostedCode(context)) {
        JS_DestroyContext(context);
        return nullptr;
    }
    return context;
}

void destroyContext(JSContext* context)
{
    JS_DestroyContext(context);
}

} // namespace ZtScript::SpiderMonkey
