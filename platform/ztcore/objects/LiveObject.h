#pragma once

#include "ztcore/base/Broadcaster.h"
#include "ztcore/base/FourCC.h"
#include "ztcore/objects/ComponentSet.h"

#include <memory>
#include <optional>
#include <vector>

namespace ZtCore {

/// Broadcast by a live object that is being destroyed.
inline constexpr int kMsgObjectDeleted = fourCC("DELE");
/// Broadcast by a live object that has been invalidated.
inline constexpr int kMsgObjectInvalidated = fourCC("loIw");
/// A DataMessage with the name, a String, of a class whose factory has been added or removed.
inline constexpr int kMsgFactoryChanged = fourCC("fcty");

/// What findMember() learned of a name from a set of components or from the class's table. A caller that
/// keeps one for each name, and passes it again, skips the search for every object that carries the same set
/// and the same table. Each is told by its serial, 0 for none.
struct KnownMember {
    std::uint64_t components = 0;
    std::uint64_t table = 0;
    Member member;
};

/// An object that scripts can use. Its members come from its components, from its class's table and from
/// properties of its own, which hold any value; names resolve in that order. Operations return an error code.
class ZTCORE_API LiveObject : public LiveBase, public Broadcaster, public Listener {
public:
    static constexpr int kApiVersion = 0x10000;
    /// The ids of tables are small numbers or four characters; these two ranges lie between them.
    static constexpr int kFirstOwnID = 0x01000000;
    static constexpr int kFirstGenericID = 0x10000000;
    static constexpr int kEndOfGenericIDs = 0x1f000000;
    static constexpr bool isGenericID(int id) { return id >= kFirstGenericID && id < kEndOfGenericIDs; }

    /// Where an object can be found for as long as it exists; see WeakRef.
    struct Anchor : Refcountable {
        LiveObject* object = nullptr;

        /// The object, unless it is gone or invalid.
        LiveObject* findValid() const;
    };

    explicit LiveObject(String className = {});
    ~LiveObject() override;

    virtual String getClassName() const { return mClassName; }

    /// The object's interface of that id, or null.
    virtual void* getAs(int /*interfaceID*/) { return nullptr; }
    /// The same for a class that has a static getInterfaceID(); getAs() must answer it with a `T*`.
    template <class T>
    T* as()
    {
        return static_cast<T*>(getAs(T::getInterfaceID()));
    }

    /// Drops the object's own properties and tells its listeners. From then on every use of it fails with
    /// kErrInvalidObject.
    virtual void invalidate();

    /// An override that asks the base class passes `known` on.
    virtual Member findMember(const String& name, KnownMember* known = nullptr);
    std::optional<int> getIDForName(const String& name);
    /// As getIDForName(), but a new name becomes a property of the object's own, undefined at first.
    int createIDForName(const String& name);
    String getNameForID(int id) override;
    /// The names that for-in lists: properties, but no methods, and no property of the object's own whose
    /// name begins with a full stop.
    virtual std::vector<String> enumerate();

    /// These hand the id to the component that has it, or serve a property of the object's own.
    virtual int get(int id, Variant& value, Error* error = nullptr);
    virtual int put(int id, const Variant& value, Error* error = nullptr);
    virtual int call(int id, const Array& arguments, Variant& result, Error* error = nullptr);

    int getByName(const String& name, Variant& value, Error* error = nullptr);
    /// Makes a property of the object's own for a new name. A method gives kErrReadOnly. The owner of a
    /// read-only row chooses the code with which it refuses, but the text says why.
    int putByName(
        const String& name, const Variant& value, Error* error = nullptr, KnownMember* known = nullptr);
    int callByName(const String& name, const Array& arguments, Variant& result, Error* error = nullptr);
    /// Removes a property of the object's own; false for any other member.
    virtual bool deleteProperty(const String& name);

    /// The value, or undefined when reading fails.
    Variant read(int id);
    Variant read(const String& name);

    /// Whether a script function is stored under the name.
    bool canInvoke(const String& name);
    /// Calls that function on this object; kErrNoSuchMethod when there is none. What it throws is reported to
    /// the engine's host and gives kErrScriptException.
    int invoke(const String& name, const Array& arguments, Variant& result, Error* error = nullptr);

    /// The result of the member `toString` where there is one, else "[object ClassName]".
    virtual String toString();
    /// The result of the member `valueOf` where there is one, else the object itself.
    virtual Variant valueOf();

    /// Identity, unless a class compares by value.
    virtual bool operator==(const LiveObject& other) const { return this == &other; }
    /// Where comparing by value begins: the same class name and the same object id.
    bool isSameKind(const LiveObject& other) const;
    /// Tells apart objects that are otherwise equal; 0 at first.
    unsigned getObjectID() const { return mObjectID; }
    void setObjectID(unsigned id) { mObjectID = id; }

    /// Replaces all components; see classWideComponents().
    void setComponents(Ref<ComponentSet> components) { mComponents = std::move(components); }
    const ComponentSet* getComponents() const { return mComponents.get(); }
    /// These give the object a set of its own, which costs more than sharing one.
    void addComponent(Ref<LiveComponent> component);
    /// The component that serves the id, or the one that would without `excluded`.
    LiveComponent* getComponent(int id, const LiveComponent* excluded = nullptr) const;

    /// Binds the object to the property it was read from, for invokeAutostore(). The owner is not kept alive.
    void setAutostore(LiveObject& owner, int id);
    /// Puts the object back into that property; does nothing without a living owner.
    int invokeAutostore(Error* error = nullptr);

    /// Puts the members of an object literal on this object. A nested object may be preceded by a class name
    /// (`ok: Button { ... }`) and is made by createLocal(). A failure sets the position of `error`.
    int parse(const String& text, Error* error = nullptr);
    /// Makes the object for a nested literal; the class name may be empty.
    virtual int createLocal(Ref<LiveObject>& object, const String& className, Error* error);

    /// A script's `new` calls clone() on the class's factory, then initialize() on the result. Without an
    /// override clone() answers kErrNoConstructor.
    virtual int clone(Ref<LiveObject>& instance);
    virtual int initialize(const Array& arguments, Error* error);

    /// Makes `factory` a global of every engine, under its class name. The registry does not keep it alive.
    static void addFactory(LiveObject& factory, int apiVersion = kApiVersion);
    static void removeFactory(const String& className);
    static LiveObject* getFactory(const String& className, int apiVersion = kApiVersion);
    static std::vector<LiveObject*> getFactories();
    /// Sends kMsgFactoryChanged.
    static Broadcaster& getFactoryBroadcaster();

    Ref<Anchor> getAnchor();

    void visitReferences(ReferenceVisitor& visitor) override;
    void clearReferences() override;

    /// Whether the object carries nothing beyond what its class gives it: no property of its own, no anchor
    /// and no wrapper. Such an object that nobody else holds cannot be told from a new one.
    bool isPlain() const { return !mExtras && !mBinding; }

    /// One pointer that a script engine may keep here, to find the object's wrapper without a search.
    void* getBinding() const { return mBinding; }
    void setBinding(void* binding) { mBinding = binding; }

private:
    /// What few objects use: properties of their own and the anchor.
    struct Extras;

    Extras& getExtras();
    Variant* findOwnValue(int id) const;
    void dropOwnProperties();
    std::optional<Variant> callConversion(const char* name);
    template <class OnComponent, class OnOwnValue>
    int route(int id, Error* error, int codeIfUnknown, OnComponent onComponent, OnOwnValue onOwnValue);

    String mClassName;
    Ref<ComponentSet> mComponents;
    std::unique_ptr<Extras> mExtras;
    void* mBinding = nullptr;
    unsigned mObjectID = 0;
    // Here rather than in the extras: every value that a property hands out, such as a size, is bound.
    int mAutostoreID = 0;
    Ref<Anchor> mAutostoreOwner;
};

} // namespace ZtCore
