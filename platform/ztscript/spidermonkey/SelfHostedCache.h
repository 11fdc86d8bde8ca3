#pragma once

#include <cstdint>
#include <span>

struct JSContext;

namespace ZtScript::SpiderMonkey {

/// The engine's own library, compiled by the build with buildId() and built into Quorvel; it lasts as long as
/// the process.
std::span<const std::uint8_t> builtInSelfHostedCache();

/// Loads the engine's own library into a new context from `cache`. A cache that another build of the engine
/// made carries another build id; the engine then parses the library afresh, which takes longer but works.
bool loadSelfHostedCode(JSContext* context, std::span<const std::uint8_t> cache);

} // namespace ZtScript::SpiderMonkey
