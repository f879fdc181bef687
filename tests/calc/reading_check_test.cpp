// The chart reading against the x/bSAT of the user's own wing: when the
// window asks, when a result carries the warning, and what they say.

#include <gtest/gtest.h>

#include <string>

#include "calc/details.h"
#include "calc/lumavek_calc.h"
#include "calc/reading_check.h"

using namespace lumavek;

namespace reading_check_test {

// The worked example with a chart, and an x/bSAT of its marker (the value
// of the charts' own lattice, shown as 0,260).
TFlyingWingStage1 Example(double margin) { return ComputeFlyingWingStage1({{1000, 300, 90, 210}, margin}); }
constexpr double kMarker = 0.25963287404688756;

struct Row {
    const char* name;
    double margin, reading, marker;
    bool differs, behind;
    double cgByReading, cgByMarker, cgApart;
};

// Example: mean chord 213,85 mm from 86,15 mm; the marker's value puts the
// neutral point at 141,68 mm whatever the margin.
const Row kRows[] = {
    {"the issue's reading, high over the chart", 5, 0.515, kMarker, true, true, 185.59, 130.98, 54.61},
    {"the worked example's row 200", 5, 0.236, kMarker, false, false, 125.93, 130.98, -5.05},
    {"just within, behind the marker", 5, 0.309, kMarker, false, false, 141.54, 130.98, 10.56},
    {"just beyond, behind the marker: 141,75 behind 141,68", 5, 0.310, kMarker, true, true, 141.75, 130.98, 10.77},
    {"just within, ahead of the marker", 5, 0.210, kMarker, false, false, 120.37, 130.98, -10.61},
    {"just beyond, ahead of the marker", 5, 0.209, kMarker, true, false, 120.16, 130.98, -10.82},
    // A small margin: a reading within the limit may still put the CG
    // behind the neutral point; nothing is asked, the warning is given.
    {"small margin, within but behind", 2, 0.300, kMarker, false, true, 146.03, 137.40, 8.63},
    // A large margin keeps even a far reading ahead of the neutral point.
    {"large margin, far but ahead", 30, 0.515, kMarker, true, false, 132.13, 77.52, 54.61},
    // The marker's own value is the wing's: at the neutral point with no
    // margin, but no reading to warn about.
    {"the marker's own value, no margin", 0, kMarker, kMarker, false, false, 141.68, 141.68, 0},
    // The same CG as the neutral point, from a reading: at it counts.
    {"at the neutral point", 0, 0.25967, kMarker, false, true, 141.68, 141.68, 0},
    {"a hundredth ahead of it", 0, 0.2596, kMarker, false, false, 141.67, 141.68, -0.01},
};

class ReadingCheckRows : public ::testing::TestWithParam<Row> {};

TEST_P(ReadingCheckRows, LimitAndNeutralPoint)
{
    const Row& row = GetParam();
    const TReadingCheck c = CheckReading(Example(row.margin), row.reading, row.marker);
    EXPECT_EQ(c.Differs, row.differs);
    EXPECT_EQ(c.BehindNeutralPoint, row.behind);
    EXPECT_EQ(c.AtNeutralPoint, row.behind && row.cgByReading == 141.68);
    EXPECT_DOUBLE_EQ(c.CgByReading, row.cgByReading);
    EXPECT_DOUBLE_EQ(c.CgByMarker, row.cgByMarker);
    EXPECT_NEAR(c.CgApart, row.cgApart, 1e-9);
    EXPECT_EQ(RoundToDigit(c.NeutralPointByMarker, -2), 141.68);
    EXPECT_NEAR(c.DifferencePercent, (row.reading - row.marker) * 100, 1e-12);
    // The CGs are stage 2's own.
    EXPECT_EQ(c.CgByReading, ComputeFlyingWingStage2(Example(row.margin), row.reading).CgPosition);
}

INSTANTIATE_TEST_SUITE_P(Table, ReadingCheckRows, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) { return "row" + std::to_string(info.index); });

// The limit itself: the difference of the two doubles, exact in extended
// precision, against 0.05.
TEST(ReadingCheck, TheLimitIsFivePercentOfTheMeanChord)
{
    EXPECT_EQ(kReadingTolerance, 0.05L);
    const TFlyingWingStage1 s1 = Example(5);
    EXPECT_FALSE(CheckReading(s1, 0.30, 0.25).Differs);  // exactly 0.05 apart: within
    EXPECT_TRUE(CheckReading(s1, 0.301, 0.25).Differs);
    EXPECT_FALSE(CheckReading(s1, 0.20, 0.25).Differs);
    EXPECT_TRUE(CheckReading(s1, 0.199, 0.25).Differs);
}

TEST(ReadingCheck, TextsOfTheQuestionAndTheWarning)
{
    const TReadingCheck high = CheckReading(Example(5), 0.515, kMarker);
    EXPECT_EQ(Render(ReadingDiffers(high), CzechFormat(",")),
              "Odečtená hodnota x/bSAT = 0,515 se liší od hodnoty vypočtené pro vaše křídlo (0,260) o 25,5 % SAT.");
    EXPECT_EQ(Render(ReadingOutcome(high), CzechFormat(",")),
              "Těžiště z odečtené hodnoty by leželo za neutrálním bodem vašeho křídla: model by byl nestabilní.");
    EXPECT_EQ(Render(ReadingBehindWarning(high), CzechFormat(",")),
              "Pozor: těžiště z odečtené hodnoty x/bSAT = 0,515 (185,59 mm) leží za neutrálním bodem vašeho křídla "
              "(141,68 mm): model by byl nestabilní.");
    EXPECT_EQ(Render(ReadingBehindWarning(high), CzechFormat(".")),
              "Pozor: těžiště z odečtené hodnoty x/bSAT = 0.515 (185.59 mm) leží za neutrálním bodem vašeho křídla "
              "(141.68 mm): model by byl nestabilní.");
    // Ahead of the marker the difference is said without its sign.
    const TReadingCheck low = CheckReading(Example(5), 0.209, kMarker);
    EXPECT_EQ(Render(ReadingDiffers(low), CzechFormat(",")),
              "Odečtená hodnota x/bSAT = 0,209 se liší od hodnoty vypočtené pro vaše křídlo (0,260) o 5,1 % SAT.");
    EXPECT_EQ(Render(ReadingOutcome(low), CzechFormat(",")),
              "Těžiště z odečtené hodnoty (120,16 mm) by leželo o 10,82 mm před těžištěm z hodnoty vašeho křídla "
              "(130,98 mm).");
    const TReadingCheck aft = CheckReading(Example(30), 0.515, kMarker);
    EXPECT_EQ(Render(ReadingOutcome(aft), CzechFormat(",")),
              "Těžiště z odečtené hodnoty (132,13 mm) by leželo o 54,61 mm za těžištěm z hodnoty vašeho křídla "
              "(77,52 mm).");
    const TReadingCheck at = CheckReading(Example(0), 0.25967, kMarker);
    EXPECT_EQ(Render(ReadingBehindWarning(at), CzechFormat(",")),
              "Pozor: těžiště z odečtené hodnoty x/bSAT = 0,260 (141,68 mm) leží v neutrálním bodě vašeho křídla "
              "(141,68 mm): model by byl nestabilní.");
    EXPECT_EQ(AcFractionText(0.5, ","), "0,500");
    EXPECT_EQ(AcFractionText(-0.051, "."), "-0.051");
}

// The details' notes say both, for a reading; for the marker's own value and
// for a reading near it nothing.
TEST(ReadingCheck, DetailsNotes)
{
    const TFlyingWingInput in{{1000, 300, 90, 210}, 5};
    const TDetails high = FlyingWingDetails(in, 0.515, 0.515, kMarker);
    const TReadingCheck c = CheckReading(Example(5), 0.515, kMarker);
    const auto has = [](const TDetails& d, const std::string& note) {
        for (const std::string& n : Render(d.Notes, CzechFormat()))
            if (n == note) return true;
        return false;
    };
    // First, before the note on the aspect ratio off the curves.
    ASSERT_GE(high.Notes.size(), 3u);
    EXPECT_EQ(high.Notes[0], ReadingBehindWarning(c));
    EXPECT_EQ(high.Notes[1], ReadingDiffers(c));
    EXPECT_TRUE(has(high, "Štíhlost křídla leží mimo křivky grafu (1 až 5): odečtení je jen odhad."));
    EXPECT_NE(DetailsText(high, CzechFormat()).find("  - Pozor: těžiště z odečtené hodnoty x/bSAT = 0,515"), std::string::npos);
    for (const TDetails& d : {FlyingWingDetails(in, 0.236, 0.236, kMarker), FlyingWingDetails(in, kMarker, kMarker, kMarker),
                              FlyingWingDetails(in, 0.515, 0.515, std::nullopt)})
        for (const std::string& n : Render(d.Notes, CzechFormat())) {
            EXPECT_EQ(n.find("Pozor"), std::string::npos) << n;
            EXPECT_EQ(n.find("se liší"), std::string::npos) << n;
        }
}

}  // namespace reading_check_test
