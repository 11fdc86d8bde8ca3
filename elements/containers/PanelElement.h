#pragma once

#include "elements/controls/LabelledElement.h"

namespace Quorvel {

/// A container with a text. By its type it is a framed panel, a tabbed panel or one of its tabs; inside a
/// workspace it can also be a docked tab or a document. A resource text may change the type after
/// construction.
class PanelElement : public ElementOf<PanelElement, LabelledElement> {
public:
    static constexpr ElementClass kClass{kQvPanelClassName, kQvInterface_Panel,
        kQvElementFlag_Container | kQvElementFlag_Text | kQvElementFlag_Graphics | kQvElementFlag_Background};
    static constexpr ElementType kTypes[]{
        {kPanelElement}, {kTabbedPanelElement}, {kTabElement, kQvPanelClassName}};

    /// The creation property "borderStyle" was given.
    static constexpr unsigned kHasBorderStyle = 0x10;

    PanelElement(ElementBase* parent, const String& type);

    /// A tabbed panel tells when another tab is selected; the others have no default event.
    const char* getDefaultEventName() const override;
    void typeChanged(const String& type) override;
    void applyCreationArguments(const Array& arguments) override;
    void processCreationProperties() override;
    int createWidgets(Error* error) override;
    void invalidate() override;

    bool isValidChildType(const String& type) const override;
    /// The first tab of a tabbed panel becomes its selection.
    void insertChild(ElementBase& child, int index = kAppend) override;
    /// When the selected tab goes, the first one that is enabled and visible takes its place.
    void removeChild(ElementBase& child) override;
    /// The child that `target` is or indexes, if it can be selected; else null.
    ElementBase* findSelectableTab(const Variant& target);

    Size getFrameSize(Size inner) override;
    /// Lays the panel out and sizes it before its own first showing. Throws.
    void prepareShow();

    /// Whether the children were placed as "qv1PanelCoordinates" describes. Asking may settle the question.
    bool usesQv1Coordinates();
    /// Whether that is settled, and the bounds of the children are then taken from the panel's outer corner.
    bool placesChildrenFromOuterCorner() const { return mQv1Decision.value_or(false); }

private:
    enum class Role : unsigned char { Panel, TabbedPanel, Tab, WorkspaceTab, WorkspaceDocument };

    bool isInWorkspace() const;
    Role roleOf(const String& type) const;
    void takeRole(Role role);
    template <class... Extra>
    void attachComponentsWith();

    ElementBase* getSelectedTab();
    void selectFirstTab(ElementBase& child);

    void attachStatusbar();
    void releaseStatusbar();

    bool readQv1PanelCoordinates();
    bool looksLikeQv1Coordinates();
    void adoptQv1Coordinates();

    Role mRole = Role::Panel;
    bool mPrepared = false;
    bool mFrameSizeKnown = false;
    bool mQv1Mode = false;
    /// Empty while undecided; it never changes afterwards.
    std::optional<bool> mQv1Decision;
};

} // namespace Quorvel
