/*
 * Hands out the one installed localizer, or a built-in fallback that shows the English text inside
 * the key.
 */
#include "qelcore/config/Localizer.h"

namespace qelcore::config {

namespace {

Localizer* sInstalled = nullptr;

} // namespace

Localizer::~Localizer()
{
    if (sInstalled == this)
        sInstalled = nullptr;
}

void Localizer::Set(Localizer* localizer)
{
    sInstalled = localizer;
}

Localizer& Localizer::Get()
{
    static Localizer fallback;
    return sInstalled ? *sInstalled : fallback;
}

WideString Localizer::LocalizeString(std::string_view key)
{
    const size_t separator = key.find('=');
    // Only the first "=" separates: "$$$/a=b=c" gives "b=c".
    return utility::UTF8to16(separator == std::string_view::npos ? key : key.substr(separator + 1));
}

} // namespace qelcore::config
