#pragma once

#include "qelcore/config/ErrorManager.h"

namespace qelquorvel {

/// Raises the toolkit's errors as standard exceptions, and reports those that reach its event loop on the
/// standard error stream.
class QELErrorManager : public qelcore::config::ErrorManager {
public:
    int RunGuarded(const boost::function<int()>& function) override;
    [[noreturn]] void ReportError(
        std::string_view key, const qelcore::config::ReplacementValues& values) override;
};

} // namespace qelquorvel
