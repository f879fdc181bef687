#pragma once
// Models of each layout for the drawing's tests: the worked examples of the
// calculations, so that their values are known.

#include "model/model.h"

namespace lumavek::drawing::fixtures {

inline model::Model Make(model::Layout layout, std::initializer_list<std::pair<const char*, const char*>> texts,
                         const char* name = "")
{
    model::Model m = model::Model::Empty(layout);
    m.name = name;
    // A field that is not listed keeps what Model::Empty gave it.
    for (const auto& [field, text] : texts) m.Text(field) = text;
    return m;
}

inline model::Model Classic()
{
    return Make(model::Layout::Classic,
                {{"L", "1500"}, {"B1", "250"}, {"B2", "180"}, {"Xn", "40"}, {"Lvop", "520"}, {"B1vop", "140"},
                 {"B2vop", "110"}, {"Xnv", "20"}, {"Lkv", "780"}, {"R", "10"}},
                "Artist 68");
}
inline model::Model Biplane()
{
    return Make(model::Layout::Biplane,
                {{"Lh", "1200"}, {"B1h", "250"}, {"B2h", "150"}, {"Xh", "50"}, {"Ld", "1000"}, {"B1d", "220"},
                 {"B2d", "140"}, {"Xd", "40"}, {"Lv", "400"}, {"B1v", "120"}, {"B2v", "80"}, {"Xv", "30"},
                 {"Lkv", "650"}, {"S", "60"}, {"R", "10"}});
}
inline model::Model Canard()
{
    return Make(model::Layout::Canard,
                {{"L", "1500"}, {"B1", "250"}, {"B2", "150"}, {"X", "50"}, {"Lv", "500"}, {"B1v", "100"},
                 {"B2v", "80"}, {"Xv", "10"}, {"Lkv", "600"}, {"R", "10"}});
}
inline model::Model FlyingWing()
{
    return Make(model::Layout::FlyingWing, {{"L", "2000"}, {"B1", "250"}, {"B2", "150"}, {"X", "200"}, {"R", "5"}});
}
// A glider's wing of a straight centre panel and a tapered outer one.
inline model::Model GliderOfTwoPanels()
{
    model::Model m = Make(model::Layout::Classic,
                          {{"L", "1800"}, {"B1", "250"}, {"B2", "150"}, {"Xn", "25"}, {"Lvop", "520"}, {"B1vop", "140"},
                           {"B2vop", "100"}, {"Xnv", "20"}, {"Lkv", "800"}, {"R", "0"}},
                          "Glider");
    m.surfaces = {{"wing", {"250", {{"400", "250", "0"}, {"500", "150", "25"}}}}};
    return m;
}
// A cranked flying wing: 300, 270 and 130 mm of chord at 0, 250 and 750 mm
// out, the leading edges 0, 80 and 330 mm back.
inline model::Model CrankedFlyingWing()
{
    model::Model m =
        Make(model::Layout::FlyingWing, {{"L", "1500"}, {"B1", "300"}, {"B2", "130"}, {"X", "330"}, {"R", "0"}}, "Crank");
    m.surfaces = {{"wing", {"300", {{"250", "270", "80"}, {"500", "130", "250"}}}}};
    return m;
}
// Aspect ratio below 6: chart 2, read at row 200.
inline model::Model FlyingWingWithReading()
{
    model::Model m =
        Make(model::Layout::FlyingWing, {{"L", "1000"}, {"B1", "300"}, {"B2", "150"}, {"X", "250"}, {"R", "5"}});
    m.reading = model::Reading{2, 200, "0.236", std::nullopt};
    return m;
}
// The example with a chart, read high over it (row 52: 0,515): the CG lies
// 44 mm behind the neutral point the wing's own value gives.
inline model::Model FlyingWingReadBehindNeutralPoint()
{
    model::Model m =
        Make(model::Layout::FlyingWing, {{"L", "1000"}, {"B1", "300"}, {"B2", "90"}, {"X", "210"}, {"R", "5"}}, "Delta");
    m.reading = model::Reading{1, 52, "0.515", std::nullopt};
    return m;
}
// The same wing read at row 200 (0,236), near its own value.
inline model::Model FlyingWingReadNearItsValue()
{
    model::Model m = FlyingWingReadBehindNeutralPoint();
    m.reading = model::Reading{1, 200, "0.236", std::nullopt};
    return m;
}
// A span of 2 m, for the tiling.
inline model::Model LargeClassic()
{
    return Make(model::Layout::Classic,
                {{"L", "2000"}, {"B1", "280"}, {"B2", "180"}, {"Xn", "40"}, {"Lvop", "600"}, {"B1vop", "150"},
                 {"B2vop", "110"}, {"Xnv", "20"}, {"Lkv", "900"}, {"R", "10"}},
                "Velký model");
}

// A trainer of 1 600 mm span with its tailplane 800 mm behind the wing.
inline model::Model Trainer()
{
    return Make(model::Layout::Classic,
                {{"L", "1600"}, {"B1", "260"}, {"B2", "200"}, {"Xn", "30"}, {"Lvop", "560"}, {"B1vop", "150"},
                 {"B2vop", "110"}, {"Xnv", "20"}, {"Lkv", "800"}, {"R", "10"}},
                "Cvičný 1600");
}

}  // namespace lumavek::drawing::fixtures
