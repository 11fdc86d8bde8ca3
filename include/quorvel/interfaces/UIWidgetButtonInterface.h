#pragma once

#include "quorvel/UIWidget.h"

namespace Quorvel {

/// A push button, which its window tells whether Enter or Escape presses it.
class QUORVEL_API UIWidgetButtonInterface {
public:
    static constexpr auto kInterfaceID = UIWidget::kButtonInterfaceID;

    virtual ~UIWidgetButtonInterface() = default;

    virtual bool isCancelButton() const = 0;
    virtual void setCancelButton(bool isCancel) = 0;
    virtual bool isDefaultButton() const = 0;
    virtual void setDefaultButton(bool isDefault) = 0;
};

} // namespace Quorvel
