#pragma once

#include "qelcore/config/Localizer.h"

namespace qelquorvel {

/// Gives every key its English text, and nothing for a text that is no key.
class QELLocalizer : public qelcore::config::Localizer {
public:
    qelcore::WideString LocalizeString(std::string_view key) override
    {
        return key.starts_with(kKeyPrefix) ? Localizer::LocalizeString(key) : qelcore::WideString();
    }

private:
    static constexpr std::string_view kKeyPrefix = "$$$/";
};

} // namespace qelquorvel
