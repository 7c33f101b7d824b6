// The drawings of the random circuits of the property runs, recorded as
// fingerprints (tests/diagram/data/recorded_drawings.txt): every circuit that
// was drawn when they were recorded still draws exactly the same picture. A
// circuit that was refused may since be drawn; the test says how many are.
//
// The suite compares the first fifth of each run's circuits;
// VELTRANE_RECORDED_DRAWINGS=all compares them all (do so after any change to
// the builder). VELTRANE_RECORD_DRAWINGS=<file> writes the fingerprints of
// the present builder to that file instead of comparing.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "drawing_fingerprint.h"
#include "random_circuits.h"

namespace vt {
namespace {

using testing::CircuitWriter;
using testing::RandomCircuit;

struct PropertyRun {
    std::string name;
    unsigned count;
    std::function<DiagramResult(unsigned seed)> build;
};

// The runs, their circuits written exactly as the property tests write them.
const std::vector<PropertyRun>& runs() {
    static const std::vector<PropertyRun> all = {
        {"knots", 10000,
         [](unsigned seed) {
             RandomCircuit circuit(seed);
             testing::DiagramLab& lab = seed % 3 ? circuit.build_knot() : circuit.build();
             return lab.build(circuit.pick(2));
         }},
        {"knots-on-the-board", 5000,
         [](unsigned seed) {
             RandomCircuit circuit(seed, LabType::Schematic);
             testing::DiagramLab& lab = seed % 3 ? circuit.build_knot() : circuit.build();
             return lab.build(circuit.pick(2));
         }},
        {"nests", 3000,
         [](unsigned seed) {
             CircuitWriter writer(seed, seed % 5 == 0 ? LabType::Schematic : LabType::Apparatus, false);
             testing::DiagramLab& lab = seed % 2 ? writer.build_nested() : writer.build_mesh();
             return lab.build(seed % 3 == 0 ? 1 : 0);
         }},
        {"nests-with-three-terminals", 3000,
         [](unsigned seed) {
             CircuitWriter writer(seed, seed % 4 == 0 ? LabType::Schematic : LabType::Apparatus, true);
             testing::DiagramLab& lab = seed % 2 ? writer.build_nested() : writer.build_mesh();
             return lab.build(seed % 3 == 0 ? 1 : 0);
         }},
    };
    return all;
}

// "-" a refusal beyond the drawing, "." nothing wired to the source, else the fingerprint.
std::string record_of(const DiagramResult& r) {
    if (r.status == DiagramStatus::NoSource) return ".";
    if (r.status != DiagramStatus::Drawn) return "-";
    char buffer[12];
    std::snprintf(buffer, sizeof buffer, "%08x", testing::drawing_fingerprint(r));
    return buffer;
}

constexpr unsigned PER_LINE = 50;

void write_records(const std::string& path) {
    std::ofstream out(path);
    out << "# The fingerprints of the drawings of the property runs' circuits: run, first seed, then one\n"
           "# record per seed (\"-\" refused beyond the drawing, \".\" nothing wired to the source).\n";
    for (const PropertyRun& run : runs())
        for (unsigned first = 1; first <= run.count; first += PER_LINE) {
            out << run.name << '\t' << first << '\t';
            for (unsigned seed = first; seed < first + PER_LINE && seed <= run.count; ++seed)
                out << (seed == first ? "" : " ") << record_of(run.build(seed));
            out << '\n';
        }
}

// run name -> records by seed (1-based; index 0 unused)
std::map<std::string, std::vector<std::string>> read_records() {
    std::map<std::string, std::vector<std::string>> out;
    std::ifstream in(std::string(VELTRANE_TEST_DATA) + "/recorded_drawings.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string name;
        unsigned first = 0;
        fields >> name >> first;
        std::vector<std::string>& records = out[name];
        std::string record;
        for (unsigned seed = first; fields >> record; ++seed) {
            if (records.size() <= seed) records.resize(seed + 1);
            records[seed] = record;
        }
    }
    return out;
}

TEST(RecordedDrawings, EveryCircuitDrawnBeforeDrawsTheSamePicture) {
    if (const char* path = std::getenv("VELTRANE_RECORD_DRAWINGS")) {
        write_records(path);
        GTEST_SKIP() << "recorded to " << path;
    }
    const auto recorded = read_records();
    const char* how_many = std::getenv("VELTRANE_RECORDED_DRAWINGS");
    const bool all = how_many && std::string(how_many) == "all";
    for (const PropertyRun& run : runs()) {
        SCOPED_TRACE(run.name);
        const auto found = recorded.find(run.name);
        ASSERT_NE(found, recorded.end());
        const std::vector<std::string>& records = found->second;
        ASSERT_EQ(records.size(), run.count + 1);
        int drawn = 0, refused = 0, unwired = 0, refused_now_drawn = 0, unwired_now_drawn = 0, failures = 0;
        const unsigned count = all ? run.count : run.count / 5;
        for (unsigned seed = 1; seed <= count && failures < 5; ++seed) {
            const std::string& before = records[seed];
            const DiagramResult r = run.build(seed);
            const std::string now = record_of(r);
            if (before == "-") {
                ++refused;
                if (r.status == DiagramStatus::Drawn) ++refused_now_drawn;
                else if (now != "-") ++failures, ADD_FAILURE() << "seed " << seed << ": refused before, now " << r.message;
            } else if (before == ".") {
                ++unwired;
                if (r.status == DiagramStatus::Drawn) ++unwired_now_drawn;
            } else {
                ++drawn;
                if (now != before) {
                    ++failures;
                    ADD_FAILURE() << "seed " << seed << ": drawn before as " << before << ", now " << now << "\n"
                                  << testing::drawing_description(r);
                }
            }
        }
        std::printf("%s: %d drawn before and the same now; %d refused before, %d of them drawn now; "
                    "%d without a wired source before, %d of them drawn now\n",
                    run.name.c_str(), drawn, refused, refused_now_drawn, unwired, unwired_now_drawn);
    }
}

}  // namespace
}  // namespace vt
