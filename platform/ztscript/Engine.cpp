/*
 * Keeps the state that all engines of the process share: the list of living engines, the innermost
 * one that runs and the nesting of toolkit calls. The constructors and destructors of Engine,
 * Activation and ToolkitCall keep it in step by scope, without locks, so engines must stay on one
 * thread.
 */
#include "ztscript/Engine.h"

#include <vector>

namespace ZtScript {

using ZtCore::String;

namespace {

Engine* currentEngine = nullptr;
int toolkitCallDepth = 0;

std::vector<Engine*>& engines()
{
    // Never destroyed: a host's engine may outlive the static destructors.
    static auto* all = new std::vector<Engine*>;
    return *all;
}

String unusedName(const String& wanted)
{
    String name = wanted;
    // Each try starts from the wanted name: with "main" taken comes "main2", then "main3", not
    // "main23". The new engine is not listed yet, so it cannot clash with itself.
    for (int number = 2; Engine::findEngine(name); ++number)
        name = String::print("%s%d", wanted, number);
    return name;
}

} // namespace

Engine::Engine(const String& name)
    : mName(unusedName(name))
{
    engines().push_back(this);
}

Engine::~Engine()
{
    std::erase(engines(), this);
}

Engine* Engine::getCurrent()
{
    return currentEngine;
}

Engine* Engine::findEngine(const String& name)
{
    const auto found = std::ranges::find(engines(), name, &Engine::mName);
    return found != engines().end() ? *found : nullptr;
}

void Engine::invalidateClassAll(const String& className)
{
    for (Engine* engine : engines())
        engine->invalidateClass(className);
}

Engine::ToolkitCall::ToolkitCall()
{
    ++toolkitCallDepth;
}

Engine::ToolkitCall::~ToolkitCall()
{
    --toolkitCallDepth;
}

int Engine::ToolkitCall::getDepth()
{
    return toolkitCallDepth;
}

Engine::Activation::Activation(Engine& engine)
    : mOuter(std::exchange(currentEngine, &engine))
{
}

Engine::Activation::~Activation()
{
    currentEngine = mOuter;
}

} // namespace ZtScript
