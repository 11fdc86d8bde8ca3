#pragma once

#include "qelcore/config/ReplacementValue.h"

#include <boost/function.hpp>
#include <boost/noncopyable.hpp>

namespace qelcore::config {

/// Decides what becomes of the toolkit's errors, and of exceptions that reach its event loop.
class QELCORE_API ErrorManager : boost::noncopyable {
public:
    /// An installed manager uninstalls itself.
    virtual ~ErrorManager();

    /// Installs a manager, which the caller still owns.
    static void Set(ErrorManager* manager);

    /// The installed manager, or else one that swallows exceptions and throws keys as they are.
    static ErrorManager& Get();

    /// Returns the result of `function`, or 1 after an exception. Never throws.
    virtual int RunGuarded(const boost::function<int()>& function);

    /// Throws the error that `key`, of the form "$$$/path=Text with ^1", describes.
    [[noreturn]] virtual void ReportError(std::string_view key, const ReplacementValues& values);
};

/// Reports an error through the installed manager.
[[noreturn]] QELCORE_API void ThrowError(std::string_view key, const ReplacementValues& values = {});

} // namespace qelcore::config
