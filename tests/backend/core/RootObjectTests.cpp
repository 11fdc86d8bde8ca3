#include "qelui/nodes/UI_NodeManager.h"
#include "qelui/theme/Theme.h"
#include "tests/support/widgets/WidgetTest.h"

namespace Quorvel::Testing {

namespace {

using qelui::ui::Theme;
using qelui::ui::UI_NodeManager;

constexpr char kUseEverything[] = R"(
    var palette = new Window("palette"), button = palette.add("button", undefined, "OK"), g = button.graphics;
    var font = g.font, image = Quorvel.newImage("SystemErrorIcon"), pen = g.newPen(1, "foreground", 1);
    button.onDraw = function () { g.drawImage(image, 0, 0); g.drawString("OK", pen, 0, 0); };
    palette.show();
    palette.update();
    [Quorvel.version, Quorvel.coreVersion, Quorvel.frameworkName].join();
)";

} // namespace

TEST(RootObject, StartsAgainAfterExitWhileScriptsHoldWhatTheyMade)
{
    ScriptRunner scripts;
    for (const bool exitsItself : {true, false, true}) {
        std::optional<ScriptRunner> shortLived;
        Ref<Brenlo_Quorvel> quorvel = newQuorvel();
        startQuorvel(*quorvel);
        EXPECT_EQ(shortLived.emplace().run(kUseEverything), "6.1.8,6.2.2,Brenlo");
        if (exitsItself) {
            scripts.run(kUseEverything);
            EXPECT_EQ(quorvel->exit(nullptr), kQvOK);
            EXPECT_EQ(quorvel->exit(nullptr), kQvError_NotInitialized);
            scripts.run(
                "assertThrows(45, function () { button.text; }); assert(image.size.width > font.size);");
        }
        shortLived.reset();
        quorvel = nullptr;
        EXPECT_FALSE(UI_NodeManager::Get());
        EXPECT_EQ(Error::getErrorDefinition(kQvError_DrawRecursion), "Error 518");
    }
}

TEST(RootObject, MayExitInsideAHandler)
{
    for (const char* type : {"palette", "dialog"}) {
        for (const char* handler : {"onClick", "onDraw"}) {
            ScriptRunner scripts;
            const auto quorvel = newQuorvel();
            startQuorvel(*quorvel);
            scripts.define("exit", [&](const Array&) { return quorvel->exit(nullptr); });
            const qelui::ui::NodePtr button = &nodeOf(scripts.run(String::print(
                "var window = new Window('%s'), button = window.add('button'); button.%s = exit; button",
                type, handler)));
            input::whenIdle([&] { input::click(*button); });
            scripts.run("window.show()");
            while (quorvel->isInitialized())
                input::settle();
        }
        EXPECT_FALSE(UI_NodeManager::Get());
    }
}

TEST(RootObject, FailsWithoutAnInvokeFunctionAndLeavesNothing)
{
    const auto quorvel = newQuorvel({});
    Error error;
    EXPECT_EQ(quorvel->start(&error), kQvError_Undefined);
    ASSERT_EQ(error.getEntries().size(), 2u);
    EXPECT_EQ(error.getEntries()[0].argument, "invokeScriptObjMethodFunction");
    EXPECT_EQ(quorvel->exit(nullptr), kQvError_NotInitialized);
    EXPECT_FALSE(UI_NodeManager::Get());
}

TEST(RootObject, RefusesASecondStart)
{
    const auto quorvel = newQuorvel();
    startQuorvel(*quorvel);
    EXPECT_EQ(quorvel->start(nullptr), kQvError_StartOrExitFailed);
    EXPECT_EQ(newQuorvel()->start(nullptr), kQvError_StartOrExitFailed);
    ScriptRunner().run(kUseEverything);

    quorvel->exit(nullptr);
    EXPECT_EQ(quorvel->start(nullptr), kQvError_StartOrExitFailed);
}

TEST(RootObject, LeavesAToolkitOfTheHostsAloneAndTakesItsColours)
{
    const auto quorvel = newQuorvel();
    qelui::ui::OS_NodeManager hostsManager;
    const auto theme = qelui::MakeRef<Theme>();
    theme->SetColor(qelui::ui::ThemeColor::Background, {1, 0.5, 0, 1});
    Theme::Initialize(theme);

    startQuorvel(*quorvel);
    static_cast<QuorvelBase&>(*quorvel).registerTheme("brush", "background", Array{0, 0, 0});
    EXPECT_EQ(quorvel->getTheme("brush", "background"), Variant(Array{1, 0.5, 0, 1}));
    quorvel->exit(nullptr);

    EXPECT_EQ(UI_NodeManager::Get(), &hostsManager);
    EXPECT_EQ(&Theme::Get(), theme.get());
    Theme::Terminate();
}

} // namespace Quorvel::Testing
