#pragma once

#include "objectmodel/ElementOf.h"

namespace Quorvel {

/// Shows a movie. A call from the movie runs the script function that the element has under that name.
class LumexPlayerElement : public ElementOf<LumexPlayerElement> {
public:
    static constexpr ElementClass kClass{kQvLumexPlayerClassName, kQvInterface_LumexPlayer,
        kQvElementFlag_Control | kQvElementFlag_Graphics | kQvElementFlag_CanAcceptFocus
            | kQvElementFlag_Title};
    static constexpr ElementType kTypes[]{{kLumexPlayerElement}};

    LumexPlayerElement(ElementBase* parent, const String& type);

    void applyCreationArguments(const Array& arguments) override;
    /// The first time, also loads the movie that the element was made with.
    int createWidgets(Error* error) override;

    void visitReferences(ZtCore::ReferenceVisitor& visitor) override;
    void clearReferences() override;

private:
    /// Undefined once it has been loaded.
    Variant mMovie;
};

} // namespace Quorvel
