#pragma once

#include "ztcore/system/FileSpec.h"

#include <cstdio>
#include <memory>
#include <string>

namespace ZtCore {

/// A file to read or write, closed at the latest when it is destroyed. Operations return an error code.
class ZTCORE_API File : public Heap {
public:
    enum class Mode {
        Read,
        /// Creates the file, or empties it.
        Write,
        /// Reads and writes a file that exists.
        Edit,
    };

    explicit File(FileSpec location);

    const FileSpec& getFileSpec() const { return mLocation; }
    bool isOpen() const { return mStream != nullptr; }

    int open(Mode mode);
    int close();
    int flush();
    int seekToEnd();
    /// Reads all that is left, up to `limit` bytes.
    int read(std::string& bytes, std::size_t limit = std::string::npos);
    /// Writes the text as UTF-8 and flushes it.
    int write(const String& text);

    /// The core's code for a value of `errno`.
    static int getCodeForSystemError(int number);

private:
    struct Closer {
        void operator()(std::FILE* stream) const { std::fclose(stream); }
    };

    FileSpec mLocation;
    std::unique_ptr<std::FILE, Closer> mStream;
};

} // namespace ZtCore
