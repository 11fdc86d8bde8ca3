/*
 * These tests hand a host's own QWidgets to mQuorvel, which turns them into script elements, and
 * then check both sides of the bond. The fixture builds one host window with two areas; wrap,
 * addFrame and wrapWindow give the nodes for them, and expose makes the resulting wrapper a script
 * global for the code passed to run. Besides the plain values, the tests cover lifetime: wrappers
 * collected by the script, an exit of mQuorvel, and a host that deletes its window early. The last
 * test covers a change of theme brightness instead.
 */
#include "qelui/controls/UI_TextButton.h"
#include "qelui/controls/containers/UI_OutlineBox.h"
#include "qelui/host/HostWidgets.h"
#include "qelui/theme/Theme.h"
#include "tests/support/widgets/WidgetTest.h"

#include <QAbstractButton>
#include <QWidget>

namespace Quorvel::Testing {

namespace {

using qelui::ui::NodePtr;

/// A host's window with two areas in it.
class WrapperTest : public WidgetTest {
protected:
    // The areas sit at different offsets, so bounds taken relative to the wrong parent would show
    // up in the tests.
    WrapperTest()
    {
        mWindow->setWindowTitle("Host");
        mWindow->resize(400, 200);
        mLeft->setGeometry(0, 0, 200, 200);
        mRight->setGeometry(200, 10, 190, 180);
        mWindow->show();
    }

    static NodePtr wrap(QWidget* area) { return qelui::host::WrapWidget(*area); }
    // Puts an outline box inside the area and returns the box, so that a panel wraps a node of its
    // own and not the whole area. The local rect is left, top, width and height: {5, 5, 150, 100}
    // reads as bounds [5, 5, 155, 105] in script.
    static NodePtr addFrame(QWidget* area)
    {
        const auto frame = qelui::MakeRef<qelui::controls::UI_OutlineBox>();
        qelui::host::WrapWidget(*area)->ChildPushBack(frame);
        frame->UI_SetLocalRect({5, 5, 150, 100});
        frame->UI_Show(true);
        return frame;
    }
    NodePtr wrapWindow() { return qelui::host::WrapWindow(*mWindow); }
    // A null wrapper is reported under its name but doesn't end the test, because EXPECT_NE
    // carries on.
    void expose(const String& name, const Ref<LiveObject>& wrapper)
    {
        EXPECT_NE(wrapper, nullptr) << name.encode();
        getEngine().setGlobal(name, wrapper);
    }

    std::unique_ptr<QWidget> mWindow = std::make_unique<QWidget>();
    // Both areas are owned by mWindow as their Qt parent, so these raw pointers dangle once
    // mWindow is reset.
    QWidget* mLeft = new QWidget(mWindow.get());
    QWidget* mRight = new QWidget(mWindow.get());
};

} // namespace

TEST_F(WrapperTest, AWindowAndItsContainersShowTheHostsValues)
{
    const auto window = mQuorvel->newWindowWrapper("palette", wrapWindow().get(), "main");
    expose("w", window);
    expose("left", mQuorvel->newGroupWrapper(*window, wrap(mLeft).get(), "left"));
    expose("right", mQuorvel->newPanelWrapper(*window, addFrame(mRight).get(), "right"));
    // The loop reads every property that a script can enumerate, so a getter that fails on a
    // wrapped element is reported by type and name. The button added last must become a real child
    // widget of mRight, which stays in the host's window.
    run(R"(
        assertEqual([Window.find("main"), w.type, w.text, w.visible], [w, "palette", "Host", true]);
        assertEqual([w.children, w.left, right.type], [[left, right], left, "panel"]);
        assertEqual([left.bounds, right.bounds], [[0, 0, 200, 200], [5, 5, 155, 105]]);
        each([w, left, right], function (element) {
            for (var name in element)
                try { element[name]; } catch (error) { reportFailure(element.type + "." + name + ": " + error.message); }
        });
        right.add("button", [10, 10, 90, 40], "In the panel");)");
    EXPECT_EQ(mRight->parentWidget(), mWindow.get());
    EXPECT_NE(mRight->findChild<QAbstractButton*>(), nullptr);
}

TEST_F(WrapperTest, ContainersOfOneWindowShareItsProxy)
{
    // With no parent given, both containers get the same parent element, of type "application",
    // which takes its text from the host window's title. The script can't close that window: close
    // throws error 2.
    expose("left", mQuorvel->newContainerWrapper(nullptr, "group", wrap(mLeft).get(), "left"));
    expose("right", mQuorvel->newContainerWrapper(nullptr, "panel", addFrame(mRight).get(), "right"));
    run(R"(
        var clicks = 0;
        left.add("button", [10, 10, 90, 40], "Click").onClick = function () { clicks++; };
        assertEqual([left.parent.children, left.parent.type, left.parent.text], [[left, right], "application", "Host"]);
        assertThrows(2, function () { left.parent.close(); });
        left = right = null;
        gc();)");

    // The script has dropped its references and collected garbage by now, yet the button and its
    // onClick must live on as long as the host's area shows them.
    auto* button = mLeft->findChild<QAbstractButton*>();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isVisible());
    button->click();
    EXPECT_EQ(run("clicks"), 1);

    // The same area is wrapped a second time while `first` still refers to the removed wrapper.
    // Collecting the first one afterwards must not detach the callbacks that the second has set on
    // the shared area.
    run("var proxy = Window.children[0], first = proxy.children[0]; proxy.remove(first)");
    expose("left", mQuorvel->newContainerWrapper(nullptr, "group", wrap(mLeft).get(), "again"));
    run("var draws = 0; left.onDraw = function () { draws++; }; first = null; gc()");
    mLeft->repaint();
    run("settle(); assert(draws > 0, 'the first wrapper took the callbacks of the second')");

    mQuorvel->exit(nullptr);
    EXPECT_TRUE(mLeft->isVisible()) << "the host's widgets are the host's";
    EXPECT_TRUE(mWindow->isVisible());
}

TEST_F(WrapperTest, TheHostMayDeleteItsWindowFirst)
{
    expose("left", mQuorvel->newContainerWrapper(nullptr, "group", wrap(mLeft).get(), "left"));
    run("var button = left.add('button')");
    // This deletes mLeft and mRight too, so the test may go on only through the script's objects,
    // which must bear calls without their widgets.
    mWindow.reset();
    run("button.text = 'Gone'; left.add('button'); left.layout.layout(true); left.remove(button)");
}

TEST_F(WrapperTest, AnyFailureGivesNullAndLeavesNothing)
{
    const auto parent = element("w = new Window('palette')");
    const NodePtr control = qelui::MakeRef<qelui::controls::UI_TextButton>();
    const NodePtr homeless = qelui::MakeRef<qelui::ui::UI_SubView>();

    // Each call has one thing wrong: a node outside a window, no node at all, a control where a
    // container is needed, mQuorvel itself as parent, or a type that can't be wrapped.
    EXPECT_EQ(mQuorvel->newWindowWrapper("window", homeless.get(), "a"), nullptr);
    EXPECT_EQ(mQuorvel->newWindowWrapper("window", nullptr, "a"), nullptr);
    EXPECT_EQ(mQuorvel->newGroupWrapper(*parent, control.get(), "a"), nullptr);
    EXPECT_EQ(mQuorvel->newPanelWrapper(*parent, control.get(), "a"), nullptr);
    EXPECT_EQ(mQuorvel->newGroupWrapper(*mQuorvel, wrap(mLeft).get(), "a"), nullptr);
    EXPECT_EQ(mQuorvel->newContainerWrapper(parent.get(), "tab", wrap(mLeft).get(), "a"), nullptr);
    EXPECT_EQ(mQuorvel->newContainerWrapper(nullptr, "group", homeless.get(), "a"), nullptr);
    // The name "a" must not have been set on the parent by a failed call, nor may a child or a
    // second window remain.
    run("assertEqual([Window.children, w.children, w.a], [[w], [], undefined])");
}

TEST_F(WrapperTest, ANewBrightnessRenewsTheColoursAndRedraws)
{
    run(R"(
        var w = new Window("palette", "", [0, 0, 50, 50]), neverShown = new Window("dialog"), draws = 0;
        w.add("group", [0, 0, 50, 50]).onDraw = function () { draws++; };
        w.show();
        settle();)");
    const Variant light = *mQuorvel->getTheme("brush", "background");
    qelui::ui::Theme::Get().SetBrightness(0);
    // Draws caused by the theme change itself are thrown away here, so the count checked below
    // comes from updateUIBrightness alone. The dialog that was never shown makes sure that the
    // update copes with such a window.
    run("settle(); draws = 0");

    mQuorvel->updateUIBrightness();
    EXPECT_NE(*mQuorvel->getTheme("brush", "background"), light);
    run("settle(); assert(draws > 0)");
}

} // namespace Quorvel::Testing
