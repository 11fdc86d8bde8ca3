#pragma once

#include <cstddef>
#include <js/Class.h>

namespace js {
class BaseProxyHandler;
}

namespace ZtScript::SpiderMonkey {

/// The handler of the proxies by which scripts see live objects; its traps are in Traps.h. A reference, not
/// a function, so that telling a proxy of ours calls nothing.
extern const js::BaseProxyHandler& objectHandler;
/// The same for the class objects, which can also be called and constructed.
extern const js::BaseProxyHandler& classHandler;

/// The class of every proxy of the binding, with room for the image of what its object holds.
extern const JSClass kProxyClass;
inline constexpr std::size_t kImageSlot = 0;

} // namespace ZtScript::SpiderMonkey
