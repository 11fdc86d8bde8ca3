#pragma once

#include "ztcore/base/Export.h"

#include <memory>

namespace ZtCore {

class ZTCORE_API Message {
public:
    explicit Message(int id)
        : mID(id)
    {
    }
    virtual ~Message() = default;

    int getID() const { return mID; }

private:
    int mID;
};

/// A message with a pointer whose type the id settles.
class ZTCORE_API DataMessage : public Message {
public:
    DataMessage(int id, void* data)
        : Message(id)
        , mData(data)
    {
    }

    void* getData() const { return mData; }

private:
    void* mData;
};

/// Receives messages. It leaves its broadcasters by itself when it is destroyed.
class ZTCORE_API Listener {
public:
    Listener();
    virtual ~Listener();

    /// Returns whether the message was answered.
    virtual bool notify(Message&) { return false; }

private:
    friend class Broadcaster;
    struct Subscriptions;

    std::unique_ptr<Subscriptions> mSubscriptions;
};

/// Sends messages to its listeners in the order in which they were added. Adding and removing cost O(1), and
/// both may happen during a broadcast.
class ZTCORE_API Broadcaster {
public:
    Broadcaster();
    ~Broadcaster();

    /// Adding a listener twice adds it once.
    void addListener(Listener& listener);
    void removeListener(Listener& listener);

    /// Returns whether any listener answered.
    bool broadcast(Message& message);
    bool broadcast(int messageID);

private:
    friend class Listener;
    struct Listeners;

    std::unique_ptr<Listeners> mListeners;
};

} // namespace ZtCore
