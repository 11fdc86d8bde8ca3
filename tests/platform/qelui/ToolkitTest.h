#pragma once

#include "qelui/nodes/UI_NodeManager.h"
#include "qelui/nodes/UI_SubView.h"
#include "qelui/windows/OS_Window.h"
#include "tests/support/Input.h"

#include <gtest/gtest.h>

/// Sets the toolkit up afresh for each test, with one shown window of 200 by 100.
class ToolkitTest : public testing::Test {
protected:
    ToolkitTest()
    {
        manager.EnableMnemonics();
        window->UI_SetContentSize(200, 100);
        window->UI_Show(true);
    }

    /// Makes a shown node in `parent`, or else in the window.
    template <typename Node = qelui::ui::UI_SubView>
    boost::intrusive_ptr<Node> add(qelui::Rect frame, qelui::ui::UI_Container* parent = nullptr)
    {
        auto node = qelui::MakeRef<Node>();
        node->UI_SetLocalRect(frame);
        node->UI_Show(true);
        (parent ? parent : window.get())->ChildPushBack(node);
        return node;
    }

    /// A callback of any signature that appends `entry` to the log.
    auto note(std::string entry, bool answer = false)
    {
        return [this, entry = std::move(entry), answer](auto&&...) {
            log += entry + " ";
            return answer;
        };
    }

    std::string takeLog() { return std::exchange(log, {}); }

    std::string log;
    qelui::ui::OS_NodeManager manager;
    boost::intrusive_ptr<qelui::ui::OS_Window> window = qelui::MakeRef<qelui::ui::OS_Window>(
        qelui::ui::WindowKind::Window, qelui::ui::WindowStyle::Caption, nullptr);
};
