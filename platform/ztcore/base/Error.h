#pragma once

#include "ztcore/base/ErrorCodes.h"
#include "ztcore/values/Variant.h"

#include <optional>
#include <vector>

namespace ZtCore {

/// Collects failures: the cause first, then what each caller added on the way out.
class ZTCORE_API Error {
public:
    struct Entry {
        int code;
        /// Fills the "%1" of the code's text; where the text has none, it is appended after a colon.
        Variant argument;
    };

    /// Where in a text the failure lies. Lines count from 1, offsets from 0.
    struct Position {
        int line = 0;
        int offset = 0;
        String source;
    };

    void push(int code, Variant argument = {});
    void push(const Error& other);
    void clear();

    bool isEmpty() const { return mEntries.empty(); }
    const std::vector<Entry>& getEntries() const { return mEntries; }
    /// The code of the cause; kErrOK when there is none.
    int getCode() const { return isEmpty() ? kErrOK : mEntries.front().code; }
    /// The texts of all entries, on one line.
    String getFullText() const;

    const std::optional<Position>& getPosition() const { return mPosition; }
    void setPosition(Position position) { mPosition = std::move(position); }

    static void defineError(int code, const String& text);
    static void undefineError(int code);
    static String getErrorDefinition(int code);

private:
    std::vector<Entry> mEntries;
    std::optional<Position> mPosition;
};

} // namespace ZtCore
