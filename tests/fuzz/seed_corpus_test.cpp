// The seed corpora of the fuzz targets, replayed through the same checks the
// targets run (fuzz/lab_file_checks.h), so that a regression in opening,
// analysing, drawing or saving any workbench's files shows in every build,
// not only in a clang fuzz build. Every seed must open on its workbench,
// except those named refused-*, which its workbench must refuse.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "lab_file_checks.h"
#include "platform/qt_app.h"

namespace vt::fuzzing {
namespace {

namespace fs = std::filesystem;

struct CheckFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::vector<std::uint8_t> bytes_of(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<fs::path> seeds_in(const std::string& folder) {
    std::vector<fs::path> seeds;
    for (const auto& entry : fs::directory_iterator(fs::path(VELTRANE_FUZZ_CORPUS) / folder))
        if (entry.is_regular_file()) seeds.push_back(entry.path());
    std::sort(seeds.begin(), seeds.end());
    return seeds;
}

class SeedCorpus : public ::testing::TestWithParam<std::pair<LabType, const char*>> {
protected:
    static void SetUpTestSuite() {
        test::qt_app();
        prepare_lab_file_checks();
        set_check_failure_handler([](const std::string& what) { throw CheckFailed(what); });
    }
};

TEST_P(SeedCorpus, EverySeedGoesTheWayOpeningGoes) {
    const auto [lab, folder] = GetParam();
    const std::vector<fs::path> seeds = seeds_in(folder);
    ASSERT_FALSE(seeds.empty()) << folder;
    int enciphered = 0;
    for (const fs::path& seed : seeds) {
        SCOPED_TRACE(seed.filename().string());
        const std::vector<std::uint8_t> input = bytes_of(seed);
        ASSERT_FALSE(input.empty());
        if (input[0] % 3 == 0) ++enciphered;
        const bool refused = seed.filename().string().starts_with("refused-");
        try {
            const LabFileOutcome outcome = check_lab_file_input(lab, input.data(), input.size());
            EXPECT_EQ(outcome, refused ? LabFileOutcome::NotRead : LabFileOutcome::Opened);
        } catch (const CheckFailed& failed) {
            ADD_FAILURE() << failed.what();
        }
    }
    // An enciphered file among the seeds, so that deciphering is fuzzed from a real file.
    EXPECT_GT(enciphered, 0) << folder;
}

INSTANTIATE_TEST_SUITE_P(Workbenches, SeedCorpus,
                         ::testing::Values(std::pair{LabType::Apparatus, "apparatus"},
                                           std::pair{LabType::Schematic, "schematic"},
                                           std::pair{LabType::Household, "household"}),
                         [](const auto& info) { return std::string(info.param.second); });

}  // namespace
}  // namespace vt::fuzzing
