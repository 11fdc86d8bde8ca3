#include "tests/support/widgets/WidgetTest.h"

#include <sys/resource.h>

namespace Quorvel::Testing {

namespace {

/// A script that does its work as often as its first argument says, and counts in `checksum` the rounds
/// that ended as they should. The benchmark's churn of windows serves here too.
struct Workload {
    const char* folder;
    const char* name;
    int rounds;
};

constexpr const char* kOwnWorkloads = "backend/workloads/";
constexpr const char* kBenchmarkWorkloads = "../bench/workloads/";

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
    void runRounds(int rounds)
    {
        getEngine().setGlobal("scriptArgs", Array{rounds});
        runFile(std::string(GetParam().folder) + GetParam().name + ".js");
        EXPECT_EQ(run("checksum"), Variant(rounds));
    }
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
    testing::Values(Workload{kBenchmarkWorkloads, "churn", 3'000}, Workload{kOwnWorkloads, "dialogs", 3'000},
        Workload{kOwnWorkloads, "listeners", 3'000}, Workload{kOwnWorkloads, "palette", 100'000}),
    [](const auto& workload) { return std::string(workload.param.name); });

} // namespace Quorvel::Testing
