#include "objectmodel/global/Log.h"

#include "quorvel/ErrorCodes.h"

namespace Quorvel {

Log::Callback Log::setCallback(Callback callback, void* data)
{
    mCallbackData = data;
    return std::exchange(mCallback, callback);
}

int Log::openFile(const ZtCore::FileSpec& location)
{
    const bool exists = location.exists();
    if (location.isEmpty() || (exists && !location.isFile()))
        return kQvError_FileNotFound;
    if (location.isProtected())
        return ZtCore::kErrPermissionDenied;

    auto file = std::make_unique<ZtCore::File>(location);
    if (const int code = file->open(exists ? ZtCore::File::Mode::Edit : ZtCore::File::Mode::Write))
        return code;
    closeFile();
    mFile = std::move(file);
    return kQvOK;
}

void Log::closeFile()
{
    if (mFile)
        mLineCounter = 0;
    mFile.reset();
}

int Log::write(unsigned categories, const String& text)
{
    ++mLineCounter;
    if (!isEnabled(categories))
        return kQvOK;

    const String line = format(text);
    if (mCallback)
        mCallback(line, mCallbackData);
    if (!mFile)
        return kQvOK;
    // Others may be appending to the same file.
    const int code = mFile->seekToEnd();
    return code != kQvOK ? code : mFile->write(line);
}

String Log::format(const String& text) const
{
    String line;
    for (int level = 0; level < mNesting; ++level)
        line += "  ";
    const std::chrono::duration<double> elapsed = Clock::now() - mStart;
    return line + String::print("%d[%d]: %.6f %ls\n", mLineCounter, mNesting, elapsed.count(), text);
}

} // namespace Quorvel
