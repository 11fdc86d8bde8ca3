// Compiles the engine's own library with the build id of Quorvel and of the engine library found at build
// time, and writes it as a source file that builds it into Quorvel, so that a context loads it in place of
// parsing it.

#include "ztscript/spidermonkey/BuildId.h"

#include <fstream>
#include <iostream>
#include <js/Initialization.h>
#include <jsapi.h>
#include <vector>

namespace {

constexpr int kBytesPerLine = 24;

std::vector<std::uint8_t> gCache;

bool keep(JSContext*, JS::SelfHostedCache cache)
{
    gCache.assign(cache.begin(), cache.end());
    return true;
}

bool compileSelfHostedCode()
{
    if (!JS_Init())
        return false;
    JS::SetProcessBuildIdOp(ZtScript::SpiderMonkey::appendBuildId);
    JSContext* context = JS_NewContext(JS::DefaultHeapMaxBytes);
    const bool compiled = context && JS::InitSelfHostedCode(context, nullptr, keep) && !gCache.empty();
    if (context)
        JS_DestroyContext(context);
    JS_ShutDown();
    return compiled;
}

void writeSource(std::ostream& out)
{
    out << "// Made by the build, for the build id \"" << ZtScript::SpiderMonkey::buildId() << "\".\n"
        << "#include \"ztscript/spidermonkey/SelfHostedCache.h\"\n\n"
        << "namespace ZtScript::SpiderMonkey {\n\nnamespace {\n\nalignas(16) constexpr std::uint8_t kCache[] "
           "= {";
    for (std::size_t i = 0; i < gCache.size(); ++i)
        out << (i % kBytesPerLine == 0 ? "\n    " : " ") << int{gCache[i]} << ',';
    out << "\n};\n\n} // namespace\n\n"
        << "std::span<const std::uint8_t> builtInSelfHostedCache()\n{\n    return kCache;\n}\n\n"
        << "} // namespace ZtScript::SpiderMonkey\n";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " SOURCE\n";
        return 2;
    }
    if (!compileSelfHostedCode()) {
        std::cerr << argv[0] << ": the engine could not compile its own library\n";
        return 1;
    }
    std::ofstream out(argv[1]);
    writeSource(out);
    out.close();
    return out ? 0 : 1;
}
