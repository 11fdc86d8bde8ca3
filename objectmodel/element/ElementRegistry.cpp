#include "objectmodel/element/ElementRegistry.h"

namespace Quorvel {

namespace {

using ZtCore::HashTable;
using ZtCore::LetterCase;

template <class T>
HashTable<T>& innerTable(HashTable<HashTable<T>>& tables, const String& name)
{
    HashTable<T>* table = tables.find(name);
    return table ? *table : tables.set(name, {});
}

template <class T>
const T* findIgnoringCase(
    const HashTable<HashTable<T>>& tables, const String& outerName, const String& innerName)
{
    const HashTable<T>* table = tables.find(outerName, LetterCase::Ignored);
    return table ? table->find(innerName, LetterCase::Ignored) : nullptr;
}

} // namespace

ElementRegistry& ElementRegistry::get()
{
    // Never destroyed: a host may exit from one of its own static destructors.
    static auto* const registry = new ElementRegistry;
    return *registry;
}

void ElementRegistry::addPrototype(ElementBase& prototype)
{
    mPrototypes.set(prototype.getClassName(), &prototype);
    LiveObject::addFactory(prototype);
}

ElementBase* ElementRegistry::findPrototype(const String& className) const
{
    return mPrototypes.get(className).get();
}

void ElementRegistry::addType(
    const String& parentClass, const String& word, const String& className, ZtCore::Listener* notifier)
{
    ElementBase* prototype = findPrototype(className);
    if (!prototype)
        throw RuntimeError(kQvError_Undefined, className);
    auto& types = innerTable(mTypes, parentClass);
    if (types.find(word))
        throw RuntimeError(kQvError_CannotChangeRegistration, word);
    types.set(word, {word, prototype, notifier});
    mHasTypeNotifiers |= notifier != nullptr;
    mLastFound = {};
}

void ElementRegistry::removeType(const String& parentClass, const String& word)
{
    auto* types = mTypes.find(parentClass);
    if (!types || !types->remove(word))
        throw RuntimeError(kQvError_Undefined, word);
    mLastFound = {};
}

const ElementRegistry::Type* ElementRegistry::findType(const String& parentClass, const String& word) const
{
    if (mLastFound.type && mLastFound.parentClass == parentClass && mLastFound.word == word)
        return mLastFound.type;
    const Type* type = findIgnoringCase(mTypes, parentClass, word);
    if (type)
        mLastFound = {parentClass, word, type};
    return type;
}

const ElementRegistry::Type* ElementRegistry::findChildType(
    const String& parentClass, const String& word) const
{
    static const String anyParentClass = kQvAnyParentClass;
    const Type* type = findType(parentClass, word);
    return type ? type : findType(anyParentClass, word);
}

UIWidgetCreator ElementRegistry::replaceCreator(
    const String& className, const String& theme, UIWidgetCreator creator)
{
    const UIWidgetCreator previous = findCreator(className, theme);
    auto& creators = innerTable(mWidgetCreators, className);
    creators.remove(theme, LetterCase::Ignored);
    creators.set(theme, creator);
    return previous;
}

UIWidgetCreator ElementRegistry::findCreator(const String& className, const String& theme) const
{
    const UIWidgetCreator* creator = findIgnoringCase(mWidgetCreators, className, theme);
    return creator ? *creator : nullptr;
}

void ElementRegistry::clear()
{
    const ElementRegistry old = std::exchange(*this, {});
    for (const auto& [className, prototype] : old.mPrototypes) {
        LiveObject::removeFactory(className);
        prototype->invalidate();
    }
}

} // namespace Quorvel
