/*
 * Keeps one identity for the whole process, which the setters fill field by field. The getter
 * returns a reference to it, so a caller that holds on to the reference sees later changes too.
 */
#include "qelcore/config/ClientIdentity.h"

namespace qelcore::config {

namespace {

ClientIdentity sIdentity;

} // namespace

const ClientIdentity& GetClientIdentity()
{
    return sIdentity;
}

void SetCompanyName(WideStringView name)
{
    sIdentity.companyName = name;
}

void SetClientName(WideStringView name)
{
    sIdentity.clientName = name;
}

void SetClientInternalVersion(WideStringView version)
{
    sIdentity.internalVersion = version;
}

void SetClientBuildNumber(WideStringView number)
{
    sIdentity.buildNumber = number;
}

} // namespace qelcore::config
