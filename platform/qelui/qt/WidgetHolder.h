#pragma once

#include "qelui/qt/Application.h"

#include <QObject>

namespace qelui::qt {

/// Owns a node's widget, and keeps alive the widget that it lies in.
///
/// Qt walks the whole window each time a widget changes its parent. So a node that leaves its parent only
/// hides its widget, and the parent's widget outlives its own node until the last such widget inside it is
/// gone.
class WidgetHolder : public RefCounted {
public:
    /// `parent` holds the widget that `widget` was made in, if any.
    explicit WidgetHolder(std::unique_ptr<QWidget> widget, WidgetHolder* parent = nullptr);
    explicit WidgetHolder(QWidget& hostWidget);
    ~WidgetHolder() override;

    QWidget& GetWidget() const { return *mWidget; }
    bool IsHosts() const { return mIsHosts; }

    void MoveInto(WidgetHolder& parent);

private:
    void ReplaceHostWidget();

    std::shared_ptr<Application> mApplication = Application::Share();
    boost::intrusive_ptr<WidgetHolder> mParent;
    QWidget* mWidget;
    bool mIsHosts;
    bool mOwnsWidget;
    std::unique_ptr<QObject> mDeletionWatch;
};

} // namespace qelui::qt
