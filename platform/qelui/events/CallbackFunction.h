#pragma once

#include <boost/function.hpp>
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace qelui::ui {

template <typename Signature>
class CallbackFunction;

/// A function for a `Callback`, made of any callable. A callable as small as a pointer that can be copied
/// byte for byte (a lambda that captures only `this`, which is what clients of nodes give) is kept inside,
/// so that a node's callbacks take no allocation; any other lives on the heap.
template <typename Result, typename... Arguments>
class CallbackFunction<Result(Arguments...)> {
    union Storage {
        void* pointer;
        alignas(void*) unsigned char bytes[sizeof(void*)];
    };
    using Heap = boost::function<Result(Arguments...)>;

    template <typename Callable>
    static constexpr bool FitsInside()
    {
        if (sizeof(Callable) > sizeof(Storage))
            return false;
        if (alignof(Callable) > alignof(Storage))
            return false;
        if (!std::is_trivially_copyable_v<Callable> || !std::is_trivially_destructible_v<Callable>)
            return false;
        return std::is_invocable_r_v<Result, const Callable&, Arguments...>;
    }

public:
    /// What is called, with the bytes that it is called on. For a function kept inside, this is all of it.
    class Call {
    public:
        explicit operator bool() const { return mInvoker != nullptr; }
        Result operator()(Arguments... arguments) const { return mInvoker(mStorage, arguments...); }

    private:
        friend class CallbackFunction;
        using Invoker = Result (*)(const Storage&, Arguments...);

        Storage mStorage{};
        Invoker mInvoker = nullptr;
    };

    CallbackFunction() = default;
    CallbackFunction(std::nullptr_t) {}

    template <typename Callable,
        typename = std::enable_if_t<
            !std::is_same_v<std::decay_t<Callable>,
                CallbackFunction> && std::is_invocable_r_v<Result, std::decay_t<Callable>&, Arguments...>>>
    CallbackFunction(Callable&& callable) // NOLINT(bugprone-forwarding-reference-overload): excluded above
    {
        using Stored = std::decay_t<Callable>;
        if constexpr (FitsInside<Stored>()) {
            new (mCall.mStorage.bytes) Stored(std::forward<Callable>(callable));
            mCall.mInvoker = [](const Storage& storage, Arguments... arguments) -> Result {
                // The bytes are only ever read as the callable that was put there.
                const auto& inside = *std::launder(reinterpret_cast<const Stored*>(storage.bytes)); // NOLINT
                return static_cast<Result>(inside(arguments...));
            };
        } else {
            Heap heap(std::forward<Callable>(callable));
            if (heap)
                Adopt(new Heap(std::move(heap)));
        }
    }

    CallbackFunction(const CallbackFunction& other)
        : mCall(other.mCall)
    {
        if (other.mOnHeap)
            Adopt(new Heap(other.GetHeap()));
    }

    CallbackFunction(CallbackFunction&& other) noexcept
        : mCall(std::exchange(other.mCall, {}))
        , mOnHeap(std::exchange(other.mOnHeap, false))
    {
    }

    CallbackFunction& operator=(CallbackFunction other) noexcept
    {
        std::swap(mCall, other.mCall);
        std::swap(mOnHeap, other.mOnHeap);
        return *this;
    }

    ~CallbackFunction()
    {
        if (mOnHeap)
            delete &GetHeap();
    }

    explicit operator bool() const { return static_cast<bool>(mCall); }

    /// Whether the function is kept inside, so that its `Call` is all of it, which costs nothing to copy and
    /// outlives whatever happens to the original.
    bool IsInside() const { return mCall && !mOnHeap; }
    const Call& GetCall() const { return mCall; }

    Result operator()(Arguments... arguments) const { return mCall(arguments...); }

private:
    void Adopt(Heap* heap)
    {
        mCall.mStorage.pointer = heap;
        mCall.mInvoker = [](const Storage& storage, Arguments... arguments) -> Result {
            return (*static_cast<const Heap*>(storage.pointer))(arguments...);
        };
        mOnHeap = true;
    }
    Heap& GetHeap() const { return *static_cast<Heap*>(mCall.mStorage.pointer); }

    Call mCall;
    bool mOnHeap = false;
};

} // namespace qelui::ui
