#pragma once

#include "ztcore/objects/LiveObject.h"

namespace ZtCore {

/// A movie as scripts see it: an object whose methods are the functions that the movie exposes just then.
class ZTCORE_API TavrelInterface : public LiveObject {
public:
    /// Whatever plays the movie.
    class Player {
    public:
        virtual bool exposes(const String& functionName) const = 0;
        /// Takes a call and gives its result, both in the InvokeFormat; nothing when the call has failed.
        virtual std::optional<String> callFunction(const String& request) = 0;

    protected:
        ~Player() = default;
    };

    /// The object must be invalidated before the player is destroyed.
    TavrelInterface(Player& player, String packageName);

    Member findMember(const String& name, KnownMember* known = nullptr) override;
    String getNameForID(int id) override;
    /// A function that fails gives undefined.
    int call(int id, const Array& arguments, Variant& result, Error* error = nullptr) override;
    /// The package name.
    String toString() override { return mPackageName; }

private:
    bool isFunctionID(int id) const { return id >= 0 && id < std::ssize(mFunctionNames); }

    Player& mPlayer;
    String mPackageName;
    /// The functions that have been asked for; the id of each is its place here.
    std::vector<String> mFunctionNames;
};

} // namespace ZtCore
