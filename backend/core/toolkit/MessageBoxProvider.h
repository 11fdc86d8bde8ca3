#pragma once

#include "ztcore/system/Dialogs.h"

#include <boost/noncopyable.hpp>

namespace Quorvel {

/// Shows the core's standard dialogs as the toolkit's message boxes, for as long as it exists.
class MessageBoxProvider final : public ZtCore::Dialogs::Provider, private boost::noncopyable {
public:
    MessageBoxProvider();
    ~MessageBoxProvider();

    void alert(const ZtCore::String& title, const ZtCore::String& text, bool showsErrorIcon) override;
    bool confirm(const ZtCore::String& title, const ZtCore::String& text, bool noIsDefault) override;
    ZtCore::Variant prompt(
        const ZtCore::String& title, const ZtCore::String& text, const ZtCore::String& preset) override;

private:
    Provider* mPrevious;
};

} // namespace Quorvel
