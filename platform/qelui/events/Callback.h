#pragma once

#include "qelui/events/CallbackOwner.h"

#include <boost/function.hpp>
#include <boost/intrusive_ptr.hpp>
#include <type_traits>

namespace qelui::ui {

/// The part of `Callback` that does not depend on its signature.
class QELUI_API CallbackBase : boost::noncopyable {
public:
    explicit CallbackBase(CallbackOwner& owner);

    explicit operator bool() const { return mFirst != nullptr; }
    void Clear();

protected:
    /// Counted by hand, since every node has several callbacks and they run on one thread only.
    struct Entry : boost::noncopyable {
        explicit Entry(bool inside = false)
            : isInline(inside)
        {
        }
        virtual ~Entry() = default;

        /// Drops the function of an entry that lives inside its callback, which may then take another.
        virtual void Vacate() {}

        boost::intrusive_ptr<Entry> next;
        unsigned references = 0;
        const bool isInline;

        friend void intrusive_ptr_add_ref(Entry* entry) { ++entry->references; }
        friend void intrusive_ptr_release(Entry* entry)
        {
            if (--entry->references != 0)
                return;
            if (entry->isInline)
                entry->Vacate();
            else
                delete entry;
        }
    };
    using EntryPtr = boost::intrusive_ptr<Entry>;

    void Append(EntryPtr entry);

    /// Visits the entries until one visit answers true, and returns whether one did.
    bool Run(const boost::function<bool(Entry&)>& visit) const;

private:
    friend class CallbackOwner;

    CallbackOwner& mOwner;
    CallbackBase* mNextOfOwner;
    EntryPtr mFirst;
};

template <typename Signature>
class Callback;

/// The one way in which a node calls its client. Declare it as a member: `Callback<void(int)>
/// mMoved{*this};`.
///
/// A call holds the owner for its length and lets no exception out. The function may replace or remove
/// itself, and may release the owner, which then dies as the call returns: code that goes on afterwards needs
/// a `CallbackScope` of its own. Without a function, or after an exception, the result is false.
template <typename Result, typename... Arguments>
class Callback<Result(Arguments...)> : public CallbackBase {
    static_assert(std::is_void_v<Result> || std::is_same_v<Result, bool>);

public:
    using Function = boost::function<Result(Arguments...)>;
    using CallbackBase::CallbackBase;

    // The inline entry must be unlinked before it goes.
    ~Callback() { Clear(); }

    void Set(Function function)
    {
        Clear();
        Add(std::move(function));
    }

    /// Adds a function that runs after the present ones, unless one of them answers true.
    void Add(Function function)
    {
        if (!function)
            return;
        // Most callbacks only ever hold one function, and a node has several: keeping the first inside saves
        // an allocation each. The entry stays taken while a run that it was cut from still holds it.
        if (mInline.references == 0) {
            mInline.function = std::move(function);
            Append(EntryPtr(&mInline));
        } else {
            Append(EntryPtr(new FunctionEntry(std::move(function))));
        }
    }

    Result operator()(Arguments... arguments) const
    {
        const auto visit = [&](Entry& entry) {
            const Function& function = static_cast<FunctionEntry&>(entry).function;
            if constexpr (std::is_void_v<Result>) {
                function(arguments...);
                return false;
            } else {
                return function(arguments...);
            }
        };
        return static_cast<Result>(*this && Run(std::cref(visit)));
    }

private:
    struct FunctionEntry : Entry {
        FunctionEntry()
            : Entry(true)
        {
        }
        explicit FunctionEntry(Function body)
            : function(std::move(body))
        {
        }

        void Vacate() override { function.clear(); }

        Function function;
    };

    FunctionEntry mInline;
};

} // namespace qelui::ui
