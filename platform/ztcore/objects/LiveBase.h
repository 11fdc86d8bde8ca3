#pragma once

#include "ztcore/base/Error.h"
#include "ztcore/objects/LivePropertyManager.h"

namespace ZtCore {

/// What a name stands for on an object.
struct Member {
    enum class Kind { None, Property, Method };

    Kind kind = Kind::None;
    int id = 0;
    bool isReadOnly = false;

    explicit operator bool() const { return kind != Kind::None; }
};

/// What live objects and their components share: a property table, and one way to report a failure.
class ZTCORE_API LiveBase : public Refcountable {
public:
    bool isValid() const { return mValid; }
    const LivePropertyManager* getPropertyManager() const { return mPropertyManager; }

    /// Empty for an id without a name.
    virtual String getNameForID(int id);

    /// Returns `code`. A failure that `error` does not tell of yet is pushed onto it, with the id's name.
    int setError(int code, int id, Error* error)
    {
        return code == kErrOK ? code : recordError(code, id, error);
    }

protected:
    /// The manager is not owned.
    void setPropertyManager(const LivePropertyManager* manager) { mPropertyManager = manager; }
    void markInvalid() { mValid = false; }

private:
    int recordError(int code, int id, Error* error);

    bool mValid = true;
    const LivePropertyManager* mPropertyManager = nullptr;
};

/// Gives `Class`, which derives from it, the properties of the table `Class::mPropertiesInfo`. All instances
/// share one manager, made with the first and kept: values such as margins come and go by the thousand, and
/// building the table again for each would cost more than the value itself.
template <class Class, class Base>
class WithProperties : public Base {
public:
    template <class... Arguments>
    explicit WithProperties(Arguments&&... arguments)
        : Base(std::forward<Arguments>(arguments)...)
    {
        // Never deleted: an instance may outlive the static destructors.
        static const LivePropertyManager* const manager = new LivePropertyManager(Class::mPropertiesInfo);
        this->setPropertyManager(manager);
    }

    ~WithProperties() override { this->setPropertyManager(nullptr); }
};

} // namespace ZtCore
