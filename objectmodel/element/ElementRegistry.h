#pragma once

#include "objectmodel/ElementBase.h"

namespace Quorvel {

/// The process-wide tables of element classes, type words and widget creators.
class ElementRegistry {
public:
    struct Type {
        /// As it was registered, whatever the letter case it was found by.
        String word;
        Ref<ElementBase> prototype;
        ZtCore::Listener* notifier = nullptr;
    };

    static ElementRegistry& get();

    void addPrototype(ElementBase& prototype);
    ElementBase* findPrototype(const String& className) const;

    /// These two compare exactly, and throw.
    void addType(
        const String& parentClass, const String& word, const String& className, ZtCore::Listener* notifier);
    void removeType(const String& parentClass, const String& word);
    /// Ignores letter case.
    const Type* findType(const String& parentClass, const String& word) const;
    /// A type of that parent class, or else of any container.
    const Type* findChildType(const String& parentClass, const String& word) const;
    bool hasTypeNotifiers() const { return mHasTypeNotifiers; }

    UIWidgetCreator replaceCreator(const String& className, const String& theme, UIWidgetCreator creator);
    UIWidgetCreator findCreator(const String& className, const String& theme) const;

    /// Invalidates the prototypes and forgets everything.
    void clear();

private:
    template <class T>
    using TableOfTables = ZtCore::HashTable<ZtCore::HashTable<T>>;

    ZtCore::HashTable<Ref<ElementBase>> mPrototypes;
    /// By parent class, then by type word.
    TableOfTables<Type> mTypes;
    /// By class, then by theme.
    TableOfTables<UIWidgetCreator> mWidgetCreators;
    bool mHasTypeNotifiers = false;

    /// The last type that findType() found, and what it was asked: `add` asks twice for each element that
    /// it makes, and a loop asks the same again. Forgotten whenever the types change.
    struct LastFound {
        String parentClass;
        String word;
        const Type* type = nullptr;
    };
    mutable LastFound mLastFound;
};

} // namespace Quorvel
