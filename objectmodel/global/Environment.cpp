#include "objectmodel/global/Environment.h"

#include "objectmodel/global/KeyboardStateObject.h"
#include "quorvel/Factory.h"
#include "quorvel/QuorvelBase.h"

namespace Quorvel {

namespace {

enum EnvironmentID { kKeyboardState, kTextDirection };

class QuorvelEnvironmentProperties
    : public WithProperties<QuorvelEnvironmentProperties, ZtCore::LiveComponent> {
public:
    static const PropertyTable mPropertiesInfo;

    int get(LiveObject&, int id, Variant& value, Error* error) override
    {
        if (id != kPropertyIDStartRange_Env)
            return setError(kQvError_Undefined, id, error);
        value = makeRef<Environment>();
        return kQvOK;
    }
};

const PropertyTable QuorvelEnvironmentProperties::mPropertiesInfo = {
    {"environment", kPropertyIDStartRange_Env, kReadOnly, "Object"},
};

} // namespace

const PropertyTable Environment::mPropertiesInfo = {
    {"keyboardState", kKeyboardState, kReadOnly, "Object"},
    {"textDirection", kTextDirection, kReadOnly, "Number"},
};

Environment::Environment()
    : WithProperties("Environment")
{
}

void Environment::registerQuorvelProperties(LiveObject& globalObject)
{
    globalObject.addComponent(makeRef<QuorvelEnvironmentProperties>());
}

int Environment::get(int id, Variant& value, Error* error)
{
    if (id != kKeyboardState && id != kTextDirection)
        return LiveObject::get(id, value, error);

    return guarded(*this, id, error, [&] {
        const FrameworkInfo& framework = Factory::getCurrent().getFrameworkInfo();
        if (id == kKeyboardState)
            value = makeRef<KeyboardStateObject>(framework.getKeyboardState());
        else
            value = framework.getTextDirection();
    });
}

} // namespace Quorvel
