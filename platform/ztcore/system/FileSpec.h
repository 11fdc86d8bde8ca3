#pragma once

#include "ztcore/base/Heap.h"
#include "ztcore/values/String.h"

namespace ZtCore {

/// The location of a file or folder, which need not exist.
class ZTCORE_API FileSpec : public Heap {
public:
    FileSpec() = default;
    /// A relative path starts at the current folder. A text that cannot be a path gives the empty location.
    explicit FileSpec(const String& path);

    bool isEmpty() const { return mPath.isEmpty(); }
    const String& getPath() const { return mPath; }
    /// The path with its links followed.
    String getResolvedPath() const;
    /// The last part of the path, with and without its extension.
    String getName() const;
    String getRootName() const;

    bool exists() const;
    bool isFile() const;
    bool isFolder() const;
    /// Whether it exists and may not be written.
    bool isProtected() const;

    /// Follows the links of the path; kErrFileNotFound when it leads nowhere that a file could be.
    int resolve();
    /// Moves on from the location itself, even if it is a file: "../name" is a neighbour, ".." its folder.
    void changePath(const String& relativePath);
    /// Deletes the file, but never a folder.
    int remove() const;

    bool operator==(const FileSpec& other) const { return mPath == other.mPath; }

private:
    String mPath;
};

} // namespace ZtCore
