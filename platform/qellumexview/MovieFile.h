#pragma once

#include "ztcore/system/FileSpec.h"

#include <optional>
#include <string>
#include <vector>

namespace qellumexview {

/// An SVG file, taken apart into what is drawn and what is run.
struct MovieFile {
    /// Nothing for a file that is missing, huge or not well-formed.
    static std::optional<MovieFile> Read(const ZtCore::FileSpec& file);

    /// An application is a folder with exactly one descriptor, a file "*-app.xml" that reads
    /// `<application movie="relative/path.svg"/>`. Empty unless that movie lies inside the folder.
    static ZtCore::FileSpec FindInApplication(const ZtCore::FileSpec& folder);

    /// The document without its scripts, and without any reference to what lies outside it.
    std::string picture;
    /// The text of each `<script>`.
    std::vector<ZtCore::String> scripts;
};

} // namespace qellumexview
