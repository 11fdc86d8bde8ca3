#pragma once

#include "qelui/theme/Theme.h"
#include "quorvel/Types.h"

#include <array>
#include <map>

namespace Quorvel {

/// A colour that has an id in the toolkit's theme for as long as anything uses it.
class RegisteredColor : public ZtCore::Refcountable {
public:
    using Key = std::array<float, 4>;
    /// The colours in use. They share it, since they may outlive whoever registers them.
    using Registry = std::shared_ptr<std::map<Key, RegisteredColor*>>;

    /// Equal colours share one entry.
    static Ref<RegisteredColor> acquire(const Registry& registry, const qelui::penrake::ColorRGBA& color);

    RegisteredColor(Registry registry, const qelui::penrake::ColorRGBA& color);
    ~RegisteredColor() override;

    qelui::ui::ThemeColor getID() const { return mID; }

private:
    Registry mRegistry;
    Key mKey;
    qelui::ui::ThemeColor mID;
};

} // namespace Quorvel
