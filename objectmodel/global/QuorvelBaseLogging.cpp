#include "quorvel/QuorvelBase.h"

#include "objectmodel/global/Log.h"
#include "quorvel/ErrorCodes.h"

namespace Quorvel {

unsigned QuorvelBase::mWrittenCategories = 0;

void QuorvelBase::publishWrittenCategories() const
{
    if (mInstance == this)
        mWrittenCategories = mLog->getWrittenCategories();
}

QuorvelBase::MakeLogEntryCallback QuorvelBase::registerMakeLogEntryCallback(
    MakeLogEntryCallback callback, void* data)
{
    const MakeLogEntryCallback previous = mLog->setCallback(callback, data);
    publishWrittenCategories();
    return previous;
}

unsigned QuorvelBase::enableLogging(unsigned mask)
{
    const unsigned previous = mLog->setMask(mask);
    publishWrittenCategories();
    broadcast(kQvMsgLoggingChanged);
    return previous;
}

int QuorvelBase::createLogFile(const String& path)
{
    const ZtCore::FileSpec location(path);
    const int code = location.isFile() ? location.remove() : kQvOK;
    return code != kQvOK ? code : setLogFileSpec(&location);
}

int QuorvelBase::setLogFileSpec(const ZtCore::FileSpec* file)
{
    int code = kQvOK;
    if (file)
        code = mLog->openFile(*file);
    else
        mLog->closeFile();
    publishWrittenCategories();
    return code;
}

ZtCore::File* QuorvelBase::getLogFile() const
{
    return mLog->getFile();
}

bool QuorvelBase::isLoggingEnabled(unsigned categories) const
{
    return mLog->isEnabled(categories);
}

int QuorvelBase::changeLogNesting(bool deeper)
{
    return mLog->changeNesting(deeper ? 1 : -1);
}

int QuorvelBase::log(unsigned categories, const String& text) const
{
    return mLog->write(categories, text);
}

} // namespace Quorvel
