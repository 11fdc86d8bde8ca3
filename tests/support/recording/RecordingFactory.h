/*
 * Declares a factory that makes fonts, images, brushes and pens from argument arrays, and that
 * holds its framework and resource services by value as small nested classes. Searching for a host
 * window gives null whatever the names.
 */
#pragma once

#include "quorvel/Factory.h"

namespace Quorvel::Testing {

/// Registers every element class with a recording widget. Images are 16 by 12, and the resource "TestIcon"
/// exists.
class RecordingFactory : public Factory {
public:
    RecordingFactory();

    unsigned getVersion(bool core) const override;
    Ref<LiveObject> findHostWindow(const String&, const String&) override { return nullptr; }

    Ref<UIFont> createFont(const Array& arguments) override;
    Ref<UIImage> createImage(const Array& arguments) override;
    Ref<UIBrush> createBrush(const Array& arguments) override;
    Ref<UIPen> createPen(const Array& arguments) override;

private:
    class Screen : public FrameworkInfo {
        const char* getName() const override { return "Recording"; }
        Rect getScreenBounds() const override;
    };

    class Resources : public ResourceNameService {
        std::optional<String> loadText(const ResourceLocation& location) const override
        {
            // The text comes from the id alone, so id 7 gives "text 7" and no lookup comes back
            // empty.
            return String::print("text %d", location.id);
        }
    };

    Screen mScreen;
    Resources mResources;
};

} // namespace Quorvel::Testing
