#include "backend/core/toolkit/QELErrorManager.h"

#include "ztscript/Engine.h"

#include <cstdio>
#include <sstream>
#include <stdexcept>

namespace qelquorvel {

namespace {

using qelcore::config::ReplacementValue;

constexpr int kFailure = 1;

struct ValueWriter {
    std::ostream& stream;

    void operator()(std::monostate) const {}
    void operator()(const qelcore::WideString& text) const { stream << qelcore::utility::UTF16to8(text); }
    void operator()(auto number) const { stream << number; }
};

void replacePlaceholder(std::string& text, const std::string& placeholder, const ReplacementValue& value)
{
    const std::size_t position = text.find(placeholder);
    if (position == std::string::npos || std::holds_alternative<std::monostate>(value))
        return;

    std::ostringstream replacement;
    replacement.imbue(std::locale::classic());
    std::visit(ValueWriter{replacement}, value);
    text.replace(position, placeholder.size(), replacement.str());
}

int reportException(const char* text)
{
    std::fprintf(stderr, "Exception: %s\n", text);
    return kFailure;
}

} // namespace

int QELErrorManager::RunGuarded(const boost::function<int()>& function)
{
    const ZtScript::Engine::ToolkitCall call;
    try {
        return function();
    } catch (const std::exception& exception) {
        return reportException(exception.what());
    } catch (...) {
        return reportException("unknown");
    }
}

void QELErrorManager::ReportError(std::string_view key, const qelcore::config::ReplacementValues& values)
{
    const std::size_t separator = key.find('=');
    std::string text(separator == std::string_view::npos ? key : key.substr(separator + 1));
    for (std::size_t index = 0; index < values.size(); ++index)
        replacePlaceholder(text, "^" + std::to_string(index + 1), values[index]);
    throw std::runtime_error(text);
}

} // namespace qelquorvel
