#pragma once

#include <js/BuildId.h>
#include <string>

namespace ZtScript::SpiderMonkey {

/// The id that the engine's own library is cached and read back with: this library's version and the identity
/// of the engine library loaded into the process. A cache made with another build of the engine carries
/// another id, and the engine parses its library afresh rather than read it.
const std::string& buildId();

/// Gives buildId() to the engine, as JS::SetProcessBuildIdOp asks.
bool appendBuildId(JS::BuildIdCharVector* id);

} // namespace ZtScript::SpiderMonkey
