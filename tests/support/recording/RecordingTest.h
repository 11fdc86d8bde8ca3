#pragma once

#include "quorvel/QuorvelBase.h"
#include "tests/support/recording/RecordingFactory.h"
#include "tests/support/script/ScriptRunner.h"

namespace Quorvel::Testing {

/// The root object of the recording back end; it has started when it is constructed.
class RecordingQuorvel : public QuorvelBase {
public:
    RecordingQuorvel();

    int exit(Error* error) override;
    bool isInitialized() const override { return mFactory != nullptr; }

    /// Every depth that the host was told.
    std::vector<unsigned> modalDepths;

private:
    std::unique_ptr<RecordingFactory> mFactory;
};

/// A started Quorvel on the recording back end, and an engine to drive it.
class RecordingTest : public testing::Test, public ScriptRunner {
protected:
    RecordingTest();
    ~RecordingTest() override;

    /// The element that a script gives.
    Ref<ElementBase> element(const String& script);

    const Ref<RecordingQuorvel> mQuorvel = makeRef<RecordingQuorvel>();
};

} // namespace Quorvel::Testing
