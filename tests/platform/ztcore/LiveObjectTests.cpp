/*
 * Tests how a LiveObject finds members among its components, its own table and its own properties,
 * and how it behaves when any of these change during a call. Small components with fixed answers
 * make the origin of each value visible: Labelled answers with its label, Numbered with the id
 * asked for. Lookup takes two steps, from a name to an id and from the id to a component, and the
 * two steps search in opposite directions. The remaining tests cover destruction, invalidation and
 * arrays that store themselves back.
 */
#include "ztcore/objects/LiveArray.h"
#include "ztcore/objects/WeakRef.h"

#include <functional>
#include <gtest/gtest.h>

using namespace ZtCore;

namespace {

enum { kSizeID = 1, kShowID, kTitleID, kKindID };

/// Answers every read with its label.
class Labelled : public LiveComponent {
public:
    Labelled(String label, PropertyTable table)
        : mLabel(std::move(label))
        , mTable(table)
    {
        // The table is a member, so it is complete by now and lives as long as the component's own
        // part.
        setPropertyManager(&mTable);
    }

    int get(LiveObject&, int, Variant& value, Error*) override
    {
        value = mLabel;
        return kErrOK;
    }

    int call(LiveObject& object, int id, const Array&, Variant& result, Error* error) override
    {
        // Removes this component from the object in the middle of its own call. Reading the label
        // afterwards works only if the caller holds a reference until the call returns.
        object.setComponents(nullptr);
        return get(object, id, result, error);
    }

private:
    String mLabel;
    LivePropertyManager mTable;
};

// The two components overlap: both serve kKindID, though the second gives it no name, and "size"
// has a different id in each. The second also revokes "hide", a method of the first.
Ref<LiveObject> makeObjectWithComponents()
{
    auto object = makeRef<LiveObject>("Thing");
    object->addComponent(makeRef<Labelled>("first",
        PropertyTable{{"size", kSizeID, kReadWrite}, {"extent", kSizeID, kReadWrite | kAlias},
            {"show", kShowID, kMethod}, {"hide", kShowID, kMethod}, {"kind", kKindID, kReadOnly}}));
    object->addComponent(makeRef<Labelled>("second",
        PropertyTable{{"size", kTitleID, kReadWrite}, {"", kKindID, kReadOnly}, {"hide", 0, kRevoked}}));
    return object;
}

/// Serves nameless rows, each of which reads as its id.
class Numbered : public LiveComponent {
public:
    explicit Numbered(const std::vector<int>& ids)
        : mTable({})
    {
        for (const int id : ids)
            mTable.registerProperty({"", id, kReadOnly});
        setPropertyManager(&mTable);
    }

    int get(LiveObject&, int id, Variant& value, Error*) override
    {
        value = id;
        return kErrOK;
    }

private:
    LivePropertyManager mTable;
};

std::string listNames(LiveObject& object)
{
    std::string names;
    for (const String& name : object.enumerate())
        names += name.encode() + ' ';
    return names;
}

/// Has a table of its own instead of components, as most values and drawing objects do.
struct Tabled : LiveObject {
    explicit Tabled(PropertyTable rows)
        : table(rows)
    {
        setPropertyManager(&table);
    }
    // Members are destroyed before the base class, which would otherwise be left with a pointer to
    // a table that is gone.
    ~Tabled() override { setPropertyManager(nullptr); }

    LivePropertyManager table;
};

struct RunsOnDestruction : LiveObject {
    explicit RunsOnDestruction(std::function<void()> function)
        : action(std::move(function))
    {
    }
    // Runs while the function and the base object are still whole; the function may change
    // whichever object is letting go of this one.
    ~RunsOnDestruction() override { action(); }

    std::function<void()> action;
};

} // namespace

TEST(LiveObject, NamesGoToTheFirstComponentAndIDsToTheLast)
{
    const auto object = makeObjectWithComponents();
    object->putByName("mine", 1);
    EXPECT_TRUE(object->read("size") == "first");
    // The name is found in the first component, but its id, kKindID, is then served by the last
    // component that has it.
    EXPECT_TRUE(object->read("kind") == "second");
    EXPECT_FALSE(object->findMember("hide"));
    // Aliases, methods and revoked names are left out, "size" appears once, and the object's own
    // property follows those of the components.
    EXPECT_EQ(listNames(*object), "size kind mine ");
    // Passing a component continues the search after it: from the second, the next one serving
    // kKindID is the first, which alone has kSizeID.
    EXPECT_EQ(object->getComponent(kKindID, object->getComponent(kKindID)), object->getComponent(kSizeID));
    EXPECT_FALSE(object->deleteProperty("size"));
}

TEST(LiveObject, AKnownMemberHoldsForTheSameComponentsAndTableOnly)
{
    const auto object = makeObjectWithComponents();
    const auto other = makeRef<LiveObject>("Thing");
    other->addComponent(makeRef<Labelled>("only", PropertyTable{{"size", kTitleID, kReadWrite}}));
    const auto tabled = makeRef<Tabled>(PropertyTable{{"size", kShowID, kMethod}});
    const auto otherTabled = makeRef<Tabled>(PropertyTable{{"size", kKindID, kReadOnly}});
    // One cache is passed to every lookup, so each change of object has to be noticed; a stale hit
    // would return the id of the previous one.
    KnownMember known;
    EXPECT_EQ(object->findMember("size", &known).id, kSizeID);
    EXPECT_EQ(other->findMember("size", &known).id, kTitleID);
    EXPECT_EQ(object->findMember("size", &known).id, kSizeID);
    EXPECT_EQ(tabled->findMember("size", &known).kind, Member::Kind::Method);
    EXPECT_EQ(otherTabled->findMember("size", &known).id, kKindID);
    EXPECT_EQ(tabled->findMember("size", &known).id, kShowID);

    other->setComponents(nullptr);
    EXPECT_FALSE(other->findMember("size", &known));
    EXPECT_EQ(object->findMember("size", &known).id, kSizeID);
    // A component goes before the object's own table, so the remembered kShowID must give way to
    // kTitleID.
    tabled->addComponent(makeRef<Labelled>("added", PropertyTable{{"size", kTitleID, kReadWrite}}));
    EXPECT_EQ(tabled->findMember("size", &known).id, kTitleID);
}

TEST(LiveObject, EveryIDOfACrowdedSetFindsItsComponent)
{
    // Four-character ids that differ in their last character only, beside small numbers.
    constexpr int kOfEachKind = 40;
    std::vector<int> ids;
    ids.reserve(std::size_t{2} * kOfEachKind);
    for (int index = 0; index < kOfEachKind; ++index)
        ids.push_back(fourCC("pra@") + index);
    for (int index = 0; index < kOfEachKind; ++index)
        ids.push_back(index);
    const auto object = makeRef<LiveObject>();
    object->addComponent(makeRef<Numbered>(ids));

    for (const int id : ids)
        EXPECT_TRUE(object->read(id) == id) << id;
    // 40 and -1 border the small ids, and "pra?" comes directly before "pra@". The last value lies
    // beyond the final id, "prag".
    for (const int absent : {kOfEachKind, -1, fourCC("pra?"), fourCC("prah") + kOfEachKind})
        EXPECT_EQ(object->getComponent(absent), nullptr) << absent;
}

TEST(LiveObject, FailuresNameTheMemberOnce)
{
    const auto object = makeObjectWithComponents();
    // Labelled does not override put, so the alias passes the lookup and fails afterwards, under
    // the main name "size". The other two are refused as read-only. The name must not be repeated
    // if several levels report the failure.
    for (const auto& [name, text] : {std::pair{"extent", "Not defined: size"},
             {"kind", "The property is read-only: kind"}, {"show", "The property is read-only: show"}}) {
        Error error;
        EXPECT_NE(object->putByName(name, 1, &error), kErrOK);
        EXPECT_EQ(error.getFullText().encode(), text);
    }
}

TEST(LiveObject, AComponentMayBeReplacedDuringItsOwnCall)
{
    const auto object = makeObjectWithComponents();
    Variant result;
    EXPECT_EQ(object->callByName("show", {}, result), kErrOK);
    EXPECT_TRUE(result == "first");
    // The first call removed the components, so the method is no longer found.
    EXPECT_EQ(object->callByName("show", {}, result), kErrNoSuchMethod);
}

TEST(LiveObject, OwnPropertiesKeepTheirOrderAndReuseTheirPlaces)
{
    // Runs once with almost no properties and once with very many, as both sizes must behave
    // alike.
    for (const int others : {0, 100'000}) {
        const auto object = makeRef<LiveObject>();
        for (int index = 0; index < others; ++index)
            object->putByName(String::print("p%d", index), index);
        object->putByName("a", 1);
        object->putByName("b", 2);
        const auto freedID = object->getIDForName("a");
        EXPECT_TRUE(object->deleteProperty("a"));
        object->putByName("c", 3);

        // The new property takes over the freed id, yet it is listed after b: the order of listing
        // does not follow the ids.
        EXPECT_EQ(object->getIDForName("c"), freedID);
        EXPECT_FALSE(object->findMember("a"));
        EXPECT_TRUE(listNames(*object).ends_with("b c "));
        // Deleting and reusing an entry must not disturb the lookup of the others.
        EXPECT_TRUE(object->read("p777") == (others ? Variant(777) : Variant()));
    }
}

TEST(LiveObject, AValueThatGoesMayChangeItsOwner)
{
    const auto owner = makeRef<LiveObject>();
    const auto store = [&] {
        // When this value is destroyed it deletes its own entry and adds fifty more, so the
        // owner's storage may change while the owner is releasing it.
        owner->putByName("value", makeRef<RunsOnDestruction>([&] {
            owner->deleteProperty("value");
            for (int index = 0; index < 50; ++index)
                owner->putByName(String::print("p%d", index), index);
        }));
    };
    store();
    EXPECT_EQ(owner->putByName("value", 1), kErrOK);
    // The new value must be in place before the old one is destroyed. The old one's action then
    // deletes it, leaving the fifty; in the other order "value" would remain as a fifty-first.
    EXPECT_EQ(owner->enumerate().size(), 50u);
    store();
    EXPECT_TRUE(owner->deleteProperty("value"));
    store();
    owner->clearReferences();
    // What the action adds during the clearing is kept, so again fifty remain.
    EXPECT_EQ(owner->enumerate().size(), 50u);
}

TEST(LiveObject, TellsOfItsEndAndIsForgotten)
{
    struct : Listener {
        bool notify(Message& message) override { return ids.push_back(message.getID()), true; }
        std::vector<int> ids;
    } listener;

    auto object = makeRef<LiveObject>("Doomed");
    const WeakRef<LiveObject> weak = object.get();
    object->addListener(listener);
    LiveObject::addFactory(*object);
    EXPECT_EQ(LiveObject::getFactory("Doomed"), object.get());

    object->invalidate();
    // The second call must not send another message; the list at the end holds the invalidation
    // once.
    object->invalidate();
    EXPECT_EQ(object->putByName("a", 1), kErrInvalidObject);
    // The weak reference is empty from the invalidation on, although the object is still held
    // here.
    EXPECT_EQ(weak.get(), nullptr);
    // Frees the object only if the factory list holds no reference to it; its entry must go as
    // well.
    object = nullptr;
    EXPECT_EQ(LiveObject::getFactory("Doomed"), nullptr);
    EXPECT_EQ(listener.ids, (std::vector{kMsgObjectInvalidated, kMsgObjectDeleted}));
}

TEST(LiveArray, StoresItselfBackWhileItsOwnerLives)
{
    auto owner = makeRef<LiveObject>();
    const auto array = makeRef<LiveArray>();
    // The id is created before any value is stored under it, so the array can name its place in
    // advance.
    array->setAutostore(*owner, owner->createIDForName("size"));
    // Writing index 1 of an empty array makes its length 2, and the change puts the array itself
    // into the owner's "size".
    EXPECT_EQ(array->putByIndex(1, 5), kErrOK);
    EXPECT_TRUE(owner->read("size") == array);
    EXPECT_TRUE(array->read("length") == 2);
    // The array must not keep its owner alive. Later changes still succeed and are simply not
    // stored back.
    owner = nullptr;
    EXPECT_EQ(array->putByName("length", 1), kErrOK);
    EXPECT_EQ(array->putByName("length", -1), kErrOutOfRange);
}
