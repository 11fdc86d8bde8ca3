#pragma once

#include "backend/core/Brenlo_FrameworkInfo.h"
#include "backend/core/Brenlo_ResourceNameService.h"
#include "quorvel/Factory.h"

namespace Quorvel {

/// Gives every element class its widget, and makes the drawing objects of the toolkit.
class Brenlo_QuorvelFactory : public Factory {
public:
    /// The service must outlive the factory.
    explicit Brenlo_QuorvelFactory(Brenlo_ResourceNameService& resources);
    ~Brenlo_QuorvelFactory() override;

    /// That of the current factory; throws kQvError_NotInitialized when there is none.
    static Brenlo_ResourceNameService& getBrenloResourceNameService();

    unsigned getVersion(bool core) const override;
    Ref<LiveObject> findHostWindow(const String&, const String&) override { return nullptr; }

    Ref<UIFont> createFont(const Array& arguments) override;
    Ref<UIImage> createImage(const Array& arguments) override;
    Ref<UIBrush> createBrush(const Array& arguments) override;
    Ref<UIBrush> createBrush(int themeId) override;
    Ref<UIPen> createPen(const Array& arguments) override;
    Ref<UIPen> createPen(int themeId, double lineWidth) override;

private:
    Brenlo_FrameworkInfo mFrameworkInfo;
};

} // namespace Quorvel
