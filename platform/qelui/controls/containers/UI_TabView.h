#pragma once

#include "qelui/nodes/UI_SubView.h"

namespace qelui::controls {

class UI_TabContainer;

/// A page of a `UI_TabContainer`, and the state of the page's tab.
class QELUI_API UI_TabView : public ui::UI_SubView {
public:
    /// The tab's text, which is shown as it is.
    const WideString& GetName() const { return mName; }
    void SetName(WideStringView name);

    /// Neither setting changes which page is in front.
    bool IsTabEnabled() const { return mTabEnabled; }
    void SetTabEnabled(bool enabled);
    bool IsTabVisible() const { return mTabVisible; }
    void SetTabVisible(bool visible);

private:
    friend class UI_TabContainer;

    void UpdateTab();

    UI_TabContainer* mContainer = nullptr;
    WideString mName;
    bool mTabEnabled = true;
    bool mTabVisible = true;
};

} // namespace qelui::controls
