#pragma once

#include "objectmodel/ElementBase.h"
#include "quorvel/Brenlo_Quorvel.h"
#include "tests/support/Input.h"
#include "tests/support/script/ScriptRunner.h"

namespace Quorvel::Testing {

/// A root object as a host makes it, not started yet.
Ref<Brenlo_Quorvel> newQuorvel(Brenlo_Quorvel::ApplicationCallbackFunctions callbacks = {
                                   .invokeScriptObjMethodFunction = ScriptRunner::invokeMethod});

/// Starts the object off screen, and gives it the toolkit's interface font for dialogs.
void startQuorvel(Brenlo_Quorvel& quorvel);

/// The toolkit's node of an element; throws when the element has none.
qelui::ui::UI_Node& nodeOf(const Variant& element);

/// A started Quorvel on real widgets, and an engine whose scripts can play the user.
class WidgetTest : public testing::Test, public ScriptRunner {
protected:
    WidgetTest();
    ~WidgetTest() override;

    /// The element that a script gives, and its node.
    Ref<ElementBase> element(const String& script);
    qelui::ui::UI_Node& node(const String& script);

    /// Every depth that the host was told.
    std::vector<unsigned> mModalDepths;
    Ref<Brenlo_Quorvel> mQuorvel;

private:
    void defineInput();
    /// Makes a global function that takes an element first, and returns nothing.
    void defineAction(const char* name, std::function<void(qelui::ui::UI_Node&, const Array& rest)> action);
};

} // namespace Quorvel::Testing
