// ElementBase: its log lines.

#include "objectmodel/ElementBase.h"
#include "objectmodel/events/W3CKeyboardEventObject.h"
#include "quorvel/QuorvelBase.h"

namespace Quorvel {

namespace {

/// Calls `format` only when the category is on.
template <class Format>
void writeLog(LogCategory category, Format&& format)
{
    if (!QuorvelBase::isLogging(category))
        return;
    if (const String line = format(); !line.isEmpty())
        QuorvelBase::getInstance()->log(category, line);
}

String shorten(const String& text)
{
    constexpr std::size_t kLongestText = 100;
    constexpr std::size_t kHeadLength = 30;
    constexpr std::size_t kTailLength = 60;
    if (text.length() <= kLongestText)
        return text;
    return text.substring(0, kHeadLength) + " ... " + text.substring(text.length() - kTailLength);
}

} // namespace

String ElementBase::describe() const
{
    const UIWidget* widget = getWidget();
    return String::print("[%ls%ls%ls]", String::print("%ls:%lX", getClassName(), this),
        getName().isEmpty() ? String() : String::print(" '%ls'", getName()),
        widget ? String::print(" W:%lX->%lX", widget, widget->getFrameworkControl()) : String());
}

void ElementBase::logLifecycle(const char* text) const
{
    writeLog(kQvLog_Lifecycle, [&] { return String::print("%ls %s", describe(), text); });
}

void ElementBase::logErrorOrWarning(const String& text, bool isError) const
{
    writeLog(isError ? kQvLog_Error : kQvLog_Warning,
        [&] { return String::print("%s: %ls %s", isError ? "Error" : "Warning", describe(), text); });
}

void ElementBase::logFrameworkEvent(const char* text) const
{
    writeLog(
        kQvLog_FrameworkEvents, [&] { return String::print("%ls framework event %s", describe(), text); });
}

void ElementBase::logEventHandler(const String& handlerName, const char* text) const
{
    writeLog(kQvLog_Events, [&] {
        return String::print("%ls %ls event %s", describe(), handlerName, text ? text : "handler called");
    });
}

void ElementBase::logEvent(QvEventObject& event, const char* text) const
{
    writeLog(kQvLog_Events, [&] {
        if (holdsSecret() && dynamic_cast<W3CKeyboardEventObject*>(&event))
            return String();
        return String::print("%ls %ls%ls", describe(), event.getLogInfo(),
            text ? String::print(": event %s", text) : String());
    });
}

void ElementBase::logPropertyChange(int id, const Variant& value)
{
    writeLog(kQvLog_Properties, [&] {
        const String name = getNameForID(id);
        if (name.isEmpty() || (holdsSecret() && (id == kQvProperty_Text || id == kQvProperty_TextSelection)))
            return String();
        // Logging must not change what a script does, as calling an object's own toString() could.
        const String text = value.getScriptObject() ? "[object Object]" : shorten(value.toString());
        return String::print("%ls property '%ls' = %ls", describe(), name, text);
    });
}

} // namespace Quorvel
