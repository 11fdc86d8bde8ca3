#include "backend/widgets/player/BrenloLumexView.h"

#include "backend/core/Conversions.h"

namespace Quorvel {

qelui::WideString BrenloLumexView::HandleOutlinkCall(qelui::WideStringView request)
{
    // A copy, since the handler may be taken away while it runs.
    const OutlinkCallHandler handler = mOutlinkCallHandler;
    return handler ? stringToHostString(handler(hostStringToString(request))) : qelui::WideString();
}

} // namespace Quorvel
