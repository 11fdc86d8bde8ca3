#include "objectmodel/support/PropertyNames.h"

#include "quorvel/PropertyIDs.h"

namespace Quorvel {

namespace {

#define NAMED(name)                                                                                          \
    {                                                                                                        \
        kQvProperty_##name, "kQvProperty_" #name                                                             \
    }
constexpr std::pair<int, const char*> kConstants[] = {NAMED(Active), NAMED(Add), NAMED(AddNamedChild),
    NAMED(AlignChildren), NAMED(Alignment), NAMED(Bounds), NAMED(CancelElement), NAMED(Center),
    NAMED(Characters), NAMED(Checked), NAMED(Children), NAMED(Close), NAMED(CreationProps),
    NAMED(DefaultElement), NAMED(Enabled), NAMED(Expanded), NAMED(FrameBounds), NAMED(FrameLocation),
    NAMED(FrameSize), NAMED(Graphics), NAMED(HelpTip), NAMED(Hide), NAMED(Icon), NAMED(Id), NAMED(Indent),
    NAMED(Index), NAMED(InvokePlayerFunction), NAMED(Items), NAMED(ItemSize), NAMED(JumpDelta),
    NAMED(Justify), NAMED(Layout), NAMED(loadMovie), NAMED(Location), NAMED(Margins), NAMED(Maximized),
    NAMED(MaximumSize), NAMED(MaxValue), NAMED(Minimized), NAMED(MinimumSize), NAMED(MinValue), NAMED(Name),
    NAMED(Notify), NAMED(Orientation), NAMED(Parent), NAMED(playMovie), NAMED(PreferredSize), NAMED(Remove),
    NAMED(RemoveAll), NAMED(RemoveNamedChild), NAMED(Resize), NAMED(RevealItem), NAMED(Selected),
    NAMED(Selection), NAMED(SeparatorAfter), NAMED(SeparatorBefore), NAMED(ShortcutKey), NAMED(Show),
    NAMED(Size), NAMED(Spacing), NAMED(StepDelta), NAMED(stopMovie), NAMED(Text), NAMED(TextSelection),
    NAMED(ToSource), NAMED(ToString), NAMED(Type), NAMED(Value), NAMED(ValueOf), NAMED(Visible),
    NAMED(WinAlert), NAMED(WinCompatibility), NAMED(WinConfirm), NAMED(WinCoreVersion), NAMED(Window),
    NAMED(WindowBounds), NAMED(WinFind), NAMED(WinGetLocTxt), NAMED(WinPrompt), NAMED(WinUIFrameworkName),
    NAMED(WinVersion)};
#undef NAMED

} // namespace

String getPropertyConstantName(int id)
{
    for (const auto& [constant, name] : kConstants) {
        if (constant == id)
            return name;
    }
    return {};
}

} // namespace Quorvel
