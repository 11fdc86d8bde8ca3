/*
 * Routes errors and guarded calls to the one installed manager, or to a built-in fallback.
 */
#include "qelcore/config/ErrorManager.h"

#include <exception>
#include <stdexcept>

namespace qelcore::config {

namespace {

ErrorManager* sInstalled = nullptr;

} // namespace

ErrorManager::~ErrorManager()
{
    // Destroying a manager that has since been replaced must not uninstall its successor.
    if (sInstalled == this)
        sInstalled = nullptr;
}

void ErrorManager::Set(ErrorManager* manager)
{
    sInstalled = manager;
}

ErrorManager& ErrorManager::Get()
{
    // Created on first use and never put into sInstalled, so Set(nullptr) brings it back.
    static ErrorManager fallback;
    return sInstalled ? *sInstalled : fallback;
}

int ErrorManager::RunGuarded(const boost::function<int()>& function)
{
    try {
        return function();
    } catch (...) {
        return 1;
    }
}

void ErrorManager::ReportError(std::string_view key, const ReplacementValues&)
{
    throw std::runtime_error(std::string(key));
}

void ThrowError(std::string_view key, const ReplacementValues& values)
{
    ErrorManager::Get().ReportError(key, values);
    // Reached only if an override of ReportError() returns, which would break the promise of
    // [[noreturn]].
    std::terminate();
}

} // namespace qelcore::config
