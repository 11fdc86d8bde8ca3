#pragma once

#include "objectmodel/events/QvEventObject.h"

namespace Quorvel {

/// The script class `UIEvent`: an event with a view, which is usually an element, and a number for detail.
class QvUIEventObject : public QvEventObject {
public:
    static constexpr char kClassName[] = "UIEvent";
    static constexpr int kDefaultDetail = 1;

    explicit QvUIEventObject(
        const String& type = {}, EventFlags flags = {}, Variant view = {}, int detail = kDefaultDetail);

    String getLogInfo() const override;

    int clone(Ref<LiveObject>& instance) override;
    /// Takes the view and the detail after an event's arguments.
    int initialize(const Array& arguments, Error* error) override;
    Variant readMember(int id) override;
    int callMember(int id, const Array& arguments, Variant& result, Error* error) override;
    void visitReferences(ZtCore::ReferenceVisitor& visitor) override;
    void clearReferences() override;

protected:
    enum Argument { kTypeArgument, kBubblesArgument, kCancelableArgument, kViewArgument, kDetailArgument };

    QvUIEventObject(const String& className, const String& type, EventFlags flags, Variant view, int detail);

private:
    Variant mView;
    int mDetail;
};

} // namespace Quorvel
