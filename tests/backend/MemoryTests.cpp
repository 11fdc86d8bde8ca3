#include "tests/support/widgets/WidgetTest.h"

#include <QPixmapCache>
#include <sys/resource.h>

namespace Quorvel::Testing {

namespace {

/// A script of `workloads/` that does its work as often as its first argument says, and counts in
/// `checksum` the rounds that ended as they should.
struct Workload {
    const char* name;
    int rounds;
};

/// How much higher the peak may be after ten times the work: what stays behind is collected, so the
/// peak grows only by the noise of the allocator.
constexpr double kPeakGrowth = 1.1;
constexpr int kTimesTheWork = 10;

long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

class Memory : public WidgetTest, public testing::WithParamInterface<Workload> {
protected:
    Memory()
    {
        // The style keeps what it paints in a cache that grows to its limit, under the palette of each
        // window; what is measured here is ours.
        QPixmapCache::setCacheLimit(0);
    }
    ~Memory() override { QPixmapCache::setCacheLimit(mCacheLimit); }

    void runRounds(int rounds)
    {
        getEngine().setGlobal("scriptArgs", Array{rounds});
        runFile(std::string("backend/workloads/") + GetParam().name + ".js");
        EXPECT_EQ(run("checksum"), Variant(rounds));
    }

private:
    const int mCacheLimit = QPixmapCache::cacheLimit();
};

} // namespace

TEST_P(Memory, PeaksNoHigherForTenTimesTheWork)
{
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizers keep what is freed for a while";
#endif
    runRounds(GetParam().rounds / kTimesTheWork);
    const long peak = peakKilobytes();
    runRounds(GetParam().rounds);
    EXPECT_LT(peakKilobytes(), peak * kPeakGrowth) << "after " << peak << " KB";
}

INSTANTIATE_TEST_SUITE_P(, Memory,
    testing::Values(Workload{"churn", 3'000}, Workload{"dialogs", 3'000}, Workload{"listeners", 3'000},
        Workload{"palette", 100'000}),
    [](const auto& workload) { return std::string(workload.param.name); });

} // namespace Quorvel::Testing
