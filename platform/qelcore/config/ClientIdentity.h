#pragma once

#include "qelcore/utility/Unicode.h"

namespace qelcore::config {

/// How the program that set the toolkit up presents itself to the desktop.
struct ClientIdentity {
    WideString companyName;
    WideString clientName;
    WideString internalVersion;
    WideString buildNumber;
};

QELCORE_API const ClientIdentity& GetClientIdentity();
QELCORE_API void SetCompanyName(WideStringView name);
QELCORE_API void SetClientName(WideStringView name);
QELCORE_API void SetClientInternalVersion(WideStringView version);
QELCORE_API void SetClientBuildNumber(WideStringView number);

} // namespace qelcore::config
