/*
 * Holds a location as absolute path text and asks the file system anew for each query, so no
 * answer is remembered. toPath() and toText() convert between the core's strings and
 * std::filesystem on the way in and out.
 */
#include "ztcore/system/FileSpec.h"

#include "ztcore/base/ErrorCodes.h"
#include "ztcore/system/File.h"

#include <cerrno>
#include <filesystem>
#include <unistd.h>

namespace ZtCore {

namespace {

namespace fs = std::filesystem;

fs::path toPath(const String& text)
{
    return text.encode();
}

String toText(const fs::path& path)
{
    // "/a/b/" has no last part, so its parent "/a/b" is used and both spellings compare equal. "/"
    // is its own parent and stays.
    return (path.has_filename() ? path : path.parent_path()).string();
}

fs::file_status getStatus(const String& path)
{
    std::error_code ignored;
    // status() follows links, so a link whose target is missing does not exist by this measure.
    return fs::status(toPath(path), ignored);
}

} // namespace

FileSpec::FileSpec(const String& path)
{
    // The system would take a zero for the end of the path, and so open some other file.
    if (path.view().find(u'\0') != String::npos)
        return;
    std::error_code ignored;
    mPath = toText(fs::absolute(toPath(path), ignored));
}

String FileSpec::getResolvedPath() const
{
    FileSpec resolved = *this;
    // A failed resolve() leaves the path as it was, so the unresolved path is returned then.
    resolved.resolve();
    return resolved.mPath;
}

String FileSpec::getName() const
{
    return toPath(mPath).filename().string();
}

String FileSpec::getRootName() const
{
    return toPath(mPath).stem().string();
}

bool FileSpec::exists() const
{
    return fs::exists(getStatus(mPath));
}

bool FileSpec::isFile() const
{
    return fs::is_regular_file(getStatus(mPath));
}

bool FileSpec::isFolder() const
{
    return fs::is_directory(getStatus(mPath));
}

bool FileSpec::isProtected() const
{
    // access() also fails for a missing file, which the exists() test keeps from counting as
    // protected.
    return exists() && access(mPath.encode().c_str(), W_OK) != 0;
}

int FileSpec::resolve()
{
    std::error_code failure;
    // Only the leading part that exists has its links followed, so a file yet to be created still
    // resolves.
    const fs::path resolved = fs::weakly_canonical(toPath(mPath), failure);
    if (isEmpty() || failure)
        return kErrFileNotFound;
    mPath = toText(resolved);
    return kErrOK;
}

// The ".." is worked out on the text, since the system cannot step through a file: "/a/b.txt" with
// "../c.txt" becomes "/a/c.txt". An absolute argument replaces the whole path.
void FileSpec::changePath(const String& relativePath)
{
    *this = FileSpec((toPath(mPath) / toPath(relativePath)).lexically_normal().string());
}

int FileSpec::remove() const
{
    // For a link, unlink() deletes the link itself and not its target.
    return unlink(mPath.encode().c_str()) == 0 ? kErrOK : File::getCodeForSystemError(errno);
}

} // namespace ZtCore
