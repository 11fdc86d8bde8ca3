#pragma once

#include <js/CallArgs.h>
#include <js/Id.h>
#include <js/PropertyDescriptor.h>
#include <js/RootingAPI.h>
#include <mozilla/Maybe.h>

namespace JS {
class ObjectOpResult;
}

/// What makes a live object behave as an ordinary object does: the traps of the proxies' one handler. Each
/// throws PendingException when it fails.
namespace ZtScript::SpiderMonkey::Traps {

void get(JSContext* context, JS::HandleObject proxy, JS::HandleValue receiver, JS::HandleId key,
    JS::MutableHandleValue value);
void set(JSContext* context, JS::HandleObject proxy, JS::HandleId key, JS::HandleValue value,
    JS::ObjectOpResult& result);
bool has(JSContext* context, JS::HandleObject proxy, JS::HandleId key);
bool hasOwn(JSContext* context, JS::HandleObject proxy, JS::HandleId key);
void deleteProperty(JSContext* context, JS::HandleObject proxy, JS::HandleId key, JS::ObjectOpResult& result);
void ownKeys(JSContext* context, JS::HandleObject proxy, JS::MutableHandleIdVector keys);
void getOwnPropertyDescriptor(JSContext* context, JS::HandleObject proxy, JS::HandleId key,
    JS::MutableHandle<mozilla::Maybe<JS::PropertyDescriptor>> descriptor);
void defineProperty(JSContext* context, JS::HandleObject proxy, JS::HandleId key,
    JS::Handle<JS::PropertyDescriptor> descriptor, JS::ObjectOpResult& result);
/// Calling a class object constructs an instance, as `new` does.
void construct(JSContext* context, JS::HandleObject proxy, const JS::CallArgs& arguments);
/// Whether the proxy's object is a collection, which scripts see as an array. False for a dead one.
bool isCollection(JSObject* proxy);

} // namespace ZtScript::SpiderMonkey::Traps
