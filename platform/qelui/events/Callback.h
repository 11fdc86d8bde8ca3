#pragma once

#include "qelui/events/CallbackFunction.h"
#include "qelui/events/CallbackOwner.h"

#include <boost/function.hpp>
#include <boost/intrusive_ptr.hpp>
#include <type_traits>

namespace qelui::ui {

/// The part of `Callback` that does not depend on its signature.
class QELUI_API CallbackBase : boost::noncopyable {
public:
    explicit CallbackBase(CallbackOwner& owner);

    explicit operator bool() const { return mHasInside || mFirst != nullptr; }
    void Clear();

protected:
    /// A function that is not kept inside the callback. Counted by hand, since they run on one thread only.
    struct Entry : boost::noncopyable {
        virtual ~Entry() = default;

        boost::intrusive_ptr<Entry> next;
        unsigned references = 0;

        friend void intrusive_ptr_add_ref(Entry* entry) { ++entry->references; }
        friend void intrusive_ptr_release(Entry* entry)
        {
            if (--entry->references == 0)
                delete entry;
        }
    };
    using EntryPtr = boost::intrusive_ptr<Entry>;

    /// Whether the next function may be kept inside: nothing is there yet to run before it.
    bool HasRoomInside() const { return !*this; }
    void TakeInside() { mHasInside = true; }
    void Append(EntryPtr entry);

    /// Visits the function kept inside, as null, and then the entries, until one visit answers true, and
    /// returns whether one did.
    bool Run(const boost::function<bool(Entry*)>& visit) const;

private:
    friend class CallbackOwner;

    CallbackOwner& mOwner;
    CallbackBase* mNextOfOwner;
    EntryPtr mFirst;
    /// Counts the clearings, so that a run that a clearing cut stops after the function kept inside.
    unsigned mClearings = 0;
    bool mHasInside = false;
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
    using Function = CallbackFunction<Result(Arguments...)>;
    using CallbackBase::CallbackBase;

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
        // an allocation each. A run copies it before the call, so that it may replace itself meanwhile.
        if (function.IsInside() && HasRoomInside()) {
            mInside = function.GetCall();
            TakeInside();
        } else {
            Append(EntryPtr(new FunctionEntry(std::move(function))));
        }
    }

    Result operator()(Arguments... arguments) const
    {
        const auto visit = [&](Entry* entry) {
            const auto call = [&](const auto& function) {
                if constexpr (std::is_void_v<Result>) {
                    function(arguments...);
                    return false;
                } else {
                    return function(arguments...);
                }
            };
            if (entry)
                return call(static_cast<FunctionEntry&>(*entry).function);
            const typename Function::Call inside = mInside;
            return call(inside);
        };
        return static_cast<Result>(*this && Run(std::cref(visit)));
    }

private:
    struct FunctionEntry : Entry {
        explicit FunctionEntry(Function body)
            : function(std::move(body))
        {
        }

        Function function;
    };

    typename Function::Call mInside;
};

} // namespace qelui::ui
