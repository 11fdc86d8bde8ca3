#pragma once

#include "quorvel/QuorvelBase.h"
#include "ztcore/system/File.h"

#include <chrono>

namespace Quorvel {

/// Numbers, times and indents lines, and writes them to the host's callback and to a file.
class Log {
public:
    using Callback = QuorvelBase::MakeLogEntryCallback;

    void restartClock() { mStart = Clock::now(); }

    unsigned getMask() const { return mMask; }
    /// Both return what they replace.
    unsigned setMask(unsigned mask) { return std::exchange(mMask, mask); }
    Callback setCallback(Callback callback, void* data);
    /// The mask, or none while there is nothing to write to.
    unsigned getWrittenCategories() const { return hasDestination() ? mMask : 0; }
    bool isEnabled(unsigned categories) const
    {
        return hasDestination() && (mMask & categories) == categories;
    }

    /// A failure leaves the file that was open in use.
    int openFile(const ZtCore::FileSpec& location);
    void closeFile();
    ZtCore::File* getFile() const { return mFile.get(); }

    int changeNesting(int change) { return mNesting += change; }
    /// A line takes a number even when its categories are off.
    int write(unsigned categories, const String& text);

private:
    using Clock = std::chrono::steady_clock;

    bool hasDestination() const { return mCallback || mFile; }
    String format(const String& text) const;

    Clock::time_point mStart = Clock::now();
    unsigned mMask = 0;
    unsigned mLineCounter = 0;
    int mNesting = 0;
    Callback mCallback = nullptr;
    void* mCallbackData = nullptr;
    std::unique_ptr<ZtCore::File> mFile;
};

} // namespace Quorvel
