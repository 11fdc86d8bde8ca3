/*
 * Wraps a C stream and turns its failures into the core's codes through errno. A successful open()
 * has to come first: on a closed file the other operations return kErrInputOutput, except close(),
 * which succeeds.
 */
#include "ztcore/system/File.h"

#include "ztcore/base/ErrorCodes.h"

#include <algorithm>
#include <cerrno>

namespace ZtCore {

namespace {

/// The "e" keeps the file from the processes that the host starts.
const char* toOpenMode(File::Mode mode)
{
    return mode == File::Mode::Read ? "rbe" : mode == File::Mode::Write ? "wbe" : "r+be";
}

int toCode(bool succeeded)
{
    return succeeded ? kErrOK : File::getCodeForSystemError(errno);
}

} // namespace

File::File(FileSpec location)
    : mLocation(std::move(location))
{
}

int File::open(Mode mode)
{
    close();
    // On POSIX systems fopen() can open a folder for reading and fail only at the first read, so
    // folders are refused beforehand.
    if (mLocation.isFolder())
        return kErrFileNotFound;
    mStream.reset(std::fopen(mLocation.getPath().encode().c_str(), toOpenMode(mode)));
    return toCode(isOpen());
}

int File::close()
{
    // release() gives up the stream before fclose(), so the Closer cannot close it again, even if
    // fclose() reports a failure.
    return toCode(!isOpen() || std::fclose(mStream.release()) == 0);
}

int File::flush()
{
    return isOpen() ? toCode(std::fflush(mStream.get()) == 0) : kErrInputOutput;
}

int File::seekToEnd()
{
    return isOpen() ? toCode(std::fseek(mStream.get(), 0, SEEK_END) == 0) : kErrInputOutput;
}

int File::read(std::string& bytes, std::size_t limit)
{
    if (!isOpen())
        return kErrInputOutput;
    bytes.clear();
    char block[BUFSIZ];
    // With a limit of 10000 and a block of 8192 bytes, the requests are 8192, 1808 and 0, and the
    // last returns 0 and ends the loop.
    while (
        const auto count = std::fread(block, 1, std::min(sizeof block, limit - bytes.size()), mStream.get()))
        bytes.append(block, count);
    // A count of 0 means the end or a failure, and ferror() tells which. After a failure, bytes
    // keeps what was read before it.
    return toCode(!std::ferror(mStream.get()));
}

int File::write(const String& text)
{
    if (!isOpen())
        return kErrInputOutput;
    const std::string bytes = text.encode();
    if (std::fwrite(bytes.data(), 1, bytes.size(), mStream.get()) != bytes.size())
        return getCodeForSystemError(errno);
    // Flushing brings out failures that buffering would hide until later, such as a full disk.
    return flush();
}

int File::getCodeForSystemError(int number)
{
    switch (number) {
    case ENOENT:
    case ENOTDIR:
    case EISDIR:
    case ENAMETOOLONG:
        return kErrFileNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
        return kErrPermissionDenied;
    default:
        return kErrInputOutput;
    }
}

} // namespace ZtCore
