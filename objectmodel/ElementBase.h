#pragma once

#include "objectmodel/element/PropertyCache.h"
#include "quorvel/ElementFlags.h"
#include "quorvel/Names.h"
#include "quorvel/UIElementInterface.h"
#include "quorvel/UIElementProperties.h"
#include "quorvel/UIWidget.h"
#include "ztcore/objects/WeakRef.h"

#include <functional>
#include <optional>
#include <span>

namespace ZtObjects {
class HandlerTable;
}

namespace Quorvel {

using ZtCore::WeakRef;

class ChildrenArray;
class KeyState;
class QvEventObject;
class WindowElementBase;

/// Base of every element: a node of the element tree, the values of its properties, and the owner of its
/// widget.
///
/// An element holds a reference to each child; a child only points to its parent. It is alive until it is
/// removed or its last reference goes. Script code can run inside notifications, conversions and layout, and
/// may remove any element: hold a Ref across such a call, and ask again for the widget afterwards.
class QUORVEL_API ElementBase : public LiveObject, public UIElementInterface {
public:
    using Elements = std::vector<Ref<ElementBase>>;
    /// A view of the children, good until the next change to them.
    using Children = std::span<const Ref<ElementBase>>;

    /// Trees are walked recursively, here and in the toolkit, so their depth has a limit.
    static constexpr int kMaximumDepth = 128;
    static constexpr int kAppend = -1;

    static constexpr int getInterfaceID() { return kQvInterface_ElementBase; }

    ~ElementBase() override;

    // Identity and life cycle.

    const String& getType() const { return mType; }
    const String& getName() const;
    unsigned getElementFlags() const { return mElementFlags; }
    bool hasFlag(ElementFlag flag) const { return mElementFlags & flag; }
    void setElementFlags(unsigned flags) { mElementFlags = flags; }
    /// The handler that `notify` means when it is given no name; may be empty. It comes with the class, or
    /// with the role that the element plays, so that an element need not keep it.
    virtual const char* getDefaultEventName() const { return kQvEventNone; }
    bool isAlive() const { return mAlive && isValid(); }

    void* getAs(int interfaceID) override;
    void invalidate() override;
    void visitReferences(ZtCore::ReferenceVisitor& visitor) override;
    void clearReferences() override;

    // The registries; all of them throw.

    /// Makes this element the prototype of its class.
    void registerPrototype();
    static void registerType(const String& type, const String& className,
        ZtCore::Listener* notifier = nullptr, const String& parentClass = kQvAnyParentClass);
    static void unregisterType(const String& type, const String& parentClass = kQvAnyParentClass);
    ElementBase* findChildPrototype(const String& type) const;
    virtual bool isValidChildType(const String& type) const;
    ZtCore::Listener* getTypeNotifier() const;

    // Creation.

    /// Makes an element that knows this one as its parent but is not among its children yet; see addChild().
    Ref<ElementBase> createChild(const String& type, const Array& arguments);
    /// All that `add` does once it has read its arguments: makes the child, fills it from the `resource` text
    /// unless that is empty, makes its widgets if this element has one, puts defined `bounds`, and inserts
    /// it. A failure throws and leaves nothing behind.
    Ref<ElementBase> addChild(const String& type, const Array& arguments, const String& resource,
        const Variant& bounds = {}, int index = kAppend);
    /// A bare element of this one's class.
    virtual Ref<ElementBase> newInstance(ElementBase* parent, const String& type) = 0;
    /// Takes the arguments that follow the type and the bounds in `add`. Runs once, right after construction.
    virtual void applyCreationArguments(const Array&) {}
    /// Puts the argument when it is defined, and returns the put's code then.
    std::optional<int> putCreationArgument(int id, std::size_t index, const Array& arguments);
    /// Stores the argument as `properties` and processes them; false when it is no object.
    bool putCreationProperties(std::size_t index, const Array& arguments);
    /// Reads `properties` into the table and the creation flags. An override calls this first.
    virtual void processCreationProperties();
    /// Undefined when the property is absent, or `requiredFlag` is not among the creation flags.
    Variant getCreationProperty(const String& name, unsigned requiredFlag = 0) const;
    unsigned getCreationFlags() const { return mCreationFlags; }
    virtual void typeChanged(const String&) {}
    /// Throws kQvError_BadArgument with the place of the fault.
    void parseResource(const String& text);
    int createLocal(Ref<LiveObject>& object, const String& className, Error* error) override;

    // The widget.

    virtual void createWidget();
    /// Makes this element's widget and its descendants', and gives them their values.
    virtual int createWidgets(Error* error);
    /// Null unless there is a valid widget.
    UIWidget* getWidget() const { return mWidget && mWidget->isValid() ? mWidget.get() : nullptr; }
    bool hasWidget() const { return getWidget() != nullptr; }
    /// Throws kQvError_BadObject when there is none.
    UIWidget& requireWidget() const;
    /// A sub-interface of the widget; null without the widget or the interface.
    template <class Interface>
    Interface* findWidgetInterface() const
    {
        UIWidget* widget = getWidget();
        return widget ? widget->findInterface<Interface>() : nullptr;
    }
    void setWidget(std::unique_ptr<UIWidget> widget);
    /// Gives up the widget, to a boss that is to own it or to be set again later.
    std::unique_ptr<UIWidget> takeWidget() { return std::move(mWidget); }
    /// Invalidates the widget. It is deleted with the element.
    virtual void releaseWidget();

    // The tree.

    /// Null unless the parent is alive.
    ElementBase* getParent() const { return mParent && mParent->isAlive() ? mParent : nullptr; }
    /// The window at the top of the parent chain, which may be this element; or null.
    WindowElementBase* getWindow(bool throughLivingParentsOnly = true);
    bool hasChildren() const { return !getChildren().empty(); }
    /// Copy the list before running script code.
    Children getChildren() const;
    /// The position of a direct child, in amortised O(1).
    std::optional<std::size_t> indexOfChild(const ElementBase& child) const;
    /// An index out of range appends. Adding at either end, or removing at either end, costs amortised O(1).
    virtual void insertChild(ElementBase& child, int index = kAppend);
    /// Takes the child out of the tree for good: it is invalidated.
    virtual void removeChild(ElementBase& child);
    /// Stops at the first code that is not kQvOK. The visitor may change the tree.
    int forEachChild(const std::function<int(ElementBase&)>& visit);
    /// Whether `element` is a descendant.
    bool containsElement(const ElementBase& element) const;
    /// Depth first. A match that `accept` turns down is passed over with its descendants.
    ElementBase* findElementByProperty(int id, const Variant& value, bool (*accept)(ElementBase&) = nullptr);
    /// Compares the name, or the text, without regard to letter case.
    ElementBase* findElementOfClass(const String& className, const String& text, bool byName);
    /// The widget of the first child from `index` on that answers the interface; `index` moves to that child.
    UIWidget* findChildWidgetByInterface(int interfaceID, std::size_t& index) const;
    /// The run of adjacent radio buttons that holds this element, or that it is about to be appended to; last
    /// first.
    Elements getRadioGroup();
    /// The nearest ancestor's value that is defined and not `skipped`; undefined when there is none.
    virtual Variant getInheritedProperty(int id, const Variant& skipped);
    /// The children that have a name, as properties of a plain object.
    LiveObject* findNamedChildren() const;
    LiveObject& getNamedChildren();

    // Properties.

    int get(int id, Variant& value, Error* error = nullptr) override;
    int put(int id, const Variant& value, Error* error = nullptr) override;
    int call(int id, const Array& arguments, Variant& result, Error* error = nullptr) override;

    /// Whether the property was given a value, as opposed to having a default.
    bool hasPropertyValue(int id) const;
    /// The value without the class's default: computed, cached, or read from the widget.
    Variant getProperty(int id);
    /// Stores the value and returns whether it changed. With `markPending` the widget is still to be told.
    /// On a change, `previous` receives the value that a cached property had, undefined for one that was not.
    bool setProperty(int id, const Variant& value, bool markPending = false, Variant* previous = nullptr);
    /// Puts another form of the stored value in its place, such as the object made of a plain size: no
    /// change, no log, nothing for the widget.
    void restoreAs(int id, Variant sameValue) { mCache.setValue(id, std::move(sameValue)); }
    bool isPropertyCached(int id) const { return !mCache.hasState(id, kQvPropertyState_NotCached); }
    void setPropertyCached(int id, bool cached) { mCache.setState(id, kQvPropertyState_NotCached, !cached); }
    bool isViewPropertyCurrent(int id) const { return !mCache.hasState(id, kQvPropertyState_ViewPending); }
    void setViewPropertyCurrent(int id, bool current)
    {
        mCache.setState(id, kQvPropertyState_ViewPending, !current);
    }
    Variant getViewProperty(int id);
    /// Gives the widget the stored value once more.
    void refreshViewProperty(int id);
    /// Stores the widget's value when it has one.
    void refreshPropertyFromView(int id);
    /// Stores the widget's value and returns whether it changed.
    bool updatePropertyFromWidget(int id);
    /// Gives the widget the pending values, or all values.
    void pushPropertiesToView(bool all);
    /// Has every property without a value read from the widget, for an element that wraps a host's control.
    void invalidateUnsetProperties();
    int setContainerEnabled(bool enable, Error* error);
    /// Whether `hide` is hiding or has hidden the children, which `show` will bring back.
    bool hasHiddenChildren() const { return mHasHiddenChildren; }

    String buildSourceText();
    /// "name:value" for each property that was given a value, with commas between them.
    void appendSourceProperties(String& text);

    // Geometry, in script units.

    Rect getBounds();
    Rect getWindowBounds();
    virtual Size getPreferredSize();
    /// The size that holds content of the size `inner`.
    virtual Size getFrameSize(Size inner) { return inner; }
    Rect getOutset();

    // Notification and focus.

    /// Dispatches the event that goes with the handler, if any, and calls the handler unless the event was
    /// prevented. kQvError_NoSuchMethod when there is no such handler. An empty name means the default event.
    virtual int notifyEvent(const String& name, const Array& arguments, Variant& result, Error* error);
    int notifyEvent(const String& name);
    int dispatchEvent(QvEventObject& event, Variant& result, Error* error);
    /// The element's event listeners; an element that never had any has no table.
    ZtObjects::HandlerTable* findHandlerTable() const;
    ZtObjects::HandlerTable& getHandlerTable();
    /// Focuses the next or previous control after the child `from`, or the first or last one without it.
    bool moveKeyboardFocus(ElementBase* from, bool forward, bool passUp);
    bool dispatchShortcutKey(const KeyState& key);

    // Logging. Nothing is formatted while a category is off.

    String describe() const;
    void logLifecycle(const char* text) const;
    void logErrorOrWarning(const String& text, bool isError) const;
    void logFrameworkEvent(const char* text) const;
    void logEventHandler(const String& handlerName, const char* text = nullptr) const;
    void logEvent(QvEventObject& event, const char* text = nullptr) const;
    void logPropertyChange(int id, const Variant& value);
    /// Whether the element's text, and the keys typed into it, must stay out of the log.
    virtual bool holdsSecret() const { return false; }

    // UIElementInterface.

    ElementBase& getElement() override { return *this; }
    const ZtCore::HashTable<Variant>& getCreationProperties() const override;
    int setCreationProperty(const String& name, const Variant& value) override;
    int defineCustomElement(const String& className, const String& type, unsigned attributes,
        ZtCore::Listener* notifier, Error* error) override;
    int registerElementType(
        const String& type, const String& parentClass, ZtCore::Listener* notifier, Error* error) override;
    int registerElementType(const String& type, ZtCore::Listener* notifier, Error* error) override;
    int unregisterElementType(const String& type, Error* error) override;
    bool isElementTypeRegistered(const String& type, const String& parentClass) const override;
    ElementBase* findPrototype(const String& name) const override;
    UIWidgetCreator registerWidgetCreator(const String& theme, UIWidgetCreator creator) override;
    UIWidgetCreator findWidgetCreator(const String& theme) const override;
    void setReadOnlyProperties(const std::vector<int>& ids) override;
    void setHiddenProperties(const std::vector<int>& ids) override;
    void setVolatileProperties(const std::vector<int>& ids) override;
    int putProperty(int id, const Variant& value) override;
    int setLocation(int x, int y) override;
    int setSize(int width, int height) override;
    int enableFocusWrap() override;
    int activateWindow(bool active) override;

protected:
    /// A constructor does nothing that can fail, and hands `this` to nobody; see applyCreationArguments().
    ElementBase(String className, String type, unsigned flags, ElementBase* parent);

    /// Gives the element these components, after its event target, in place of any it had. All elements with
    /// the same list share them: they are made and initialised with the first, and released with the last.
    template <class... Components>
    void attachComponents()
    {
        adoptComponents(
            ZtCore::classWideComponents([this] { return prepareComponents({makeRef<Components>()...}); }));
    }
    /// Adds a component for this element alone, for a list that is known only at run time.
    void attachOwnComponent(const Ref<UIElementProperties>& component);

    /// Live objects that a subclass makes for the element, such as a list item's sub-items: kept with the
    /// extras, since few elements have any. The subclass tells the collector of them and invalidates them.
    const Array* findOwnObjects() const;
    Array& getOwnObjects();

    void setType(const String& type) { mType = type; }
    void addCreationFlags(unsigned flags) { mCreationFlags |= flags; }
    /// Sets the creation flag when the creation property is true, or when it is given at all; returns
    /// whether.
    bool flagIfTrue(const char* name, unsigned flag);
    bool flagIfGiven(const char* name, unsigned flag);
    /// Back to having no value, without telling the widget.
    void forgetPropertyValue(int id) { mCache.setValue(id, {}); }
    /// Throws when a child of this element would lie deeper than kMaximumDepth.
    void requireRoomBelow(const String& childType) const;
    void tellTypeNotifier(int messageID);

    void lastReferenceGoing() override;
    /// The value of `children`.
    virtual Variant getChildrenValue();

private:
    friend class ChildrenArray;

    /// What most elements never use.
    struct Extras;
    Extras& getExtras();
    Variant getCachedOrViewProperty(int id);
    /// The value of an id that the element computes, such as `parent`, rather than keeps in its cache;
    /// nothing for every other id.
    std::optional<Variant> computeProperty(int id);

    std::vector<Ref<ZtCore::LiveComponent>> prepareComponents(
        const std::vector<Ref<UIElementProperties>>& components);
    void adoptComponents(const Ref<ZtCore::ComponentSet>& components);
    UIElementProperties* findProperties(int id) const;

    void setName(const String& name);
    /// Stores the name or the type, which the element keeps apart from its cache.
    void storeIdentity(int id, const Variant& value);
    void forgetChildName(ElementBase& child);
    Ref<ChildrenArray> getChildrenArray();
    Variant composeBounds();
    /// The graphics object, once the element has had a widget.
    Variant getGraphics();
    void pushProperty(int id);
    void pushProperty(int id, const Ref<UIElementProperties>& properties);
    bool isHidden(int id) const;
    bool isReadOnly(int id) const;
    int putOnContainer(int id, const Variant& value, Error* error);
    void refreshDescendantLocations();
    void passDirectionDown(int id, bool leftToRight);
    int hideChildren(Error* error);
    int showChildren(Error* error);
    bool takeKeyboardFocus(bool forward);
    void invalidateHeldElements();
    std::size_t placeChild(ElementBase& child, std::size_t position);
    void makeFrontRoom();

    String mType;
    ElementBase* mParent;
    std::unique_ptr<UIWidget> mWidget;
    PropertyCache mCache;
    std::unique_ptr<Extras> mExtras;
    unsigned mElementFlags;
    unsigned mCreationFlags = 0;
    /// How many children the parent had ever been given when this one came; see ChildrenArray.
    unsigned mSerial = 0;
    /// The slot of the parent's children in which this element last stood; see indexOfChild().
    mutable unsigned mPosition = 0;
    // One byte for all, which leaves room at the end for a subclass's own small members.
    bool mAlive : 1 = true;
    bool mHasHadWidget : 1 = false;
    /// Hidden or disabled along with the parent, and to be restored with it.
    bool mHiddenByParent : 1 = false;
    bool mDisabledByParent : 1 = false;
    bool mHasHiddenChildren : 1 = false;
};

/// Calls a method of an element without an error record.
QUORVEL_API int callElementMethod(
    ElementBase& element, int id, const Array& arguments = {}, Variant* result = nullptr);

/// Whether the host or a script has set that key of `Quorvel.compatibility`.
bool isCompatibilityModeEnabled(const String& name);

} // namespace Quorvel
