// Painted with a clip (the drawing window's exposed area, a sheet of the
// template), the drawing leaves out and cuts what lies beyond it: zoomed in on
// the largest drawing, no filled outline or line reaches millions of pixels
// outside the view.

#include <gtest/gtest.h>

#include <QPainter>

#include "tests/drawing/drawing_fixtures.h"
#include "drawing/planform_drawing.h"
#include "tests/drawing/recording_device.h"

namespace lumavek::drawing {
namespace {

model::Model LargestWing()
{
    return fixtures::Make(model::Layout::FlyingWing,
                          {{"L", "199000"}, {"B1", "250"}, {"B2", "150"}, {"X", "200"}, {"R", "5"}});
}

TEST(ClippedPaint, NothingReachesFarBeyondTheClip)
{
    for (const model::Model& m : {LargestWing(), fixtures::Classic(), fixtures::Biplane()}) {
        const auto d = PlanformDrawing::FromModel(m);
        ASSERT_TRUE(d);
        // A view of 800 × 600 pixels at 16 px/mm over the wing's root.
        const QRectF view(0, 0, 800, 600);
        testing::RecordingDevice device;
        {
            QPainter p(&device);
            p.setClipRect(view);
            p.translate(400, 300);
            p.scale(16, 16);
            d->Paint(p);
        }
        // Cut to the clip with its margin (a few millimetres), or small by
        // itself: nothing is larger than 250 mm (4000 px; the title block,
        // 175 mm wide, is the largest part drawn whole), wherever it lies,
        // while the wing spans 199 m.
        const auto fits = [&](const QRectF& r) { return r.width() <= 4000 && r.height() <= 4000; };
        for (const auto& polygon : device.engine.polygons)
            EXPECT_TRUE(fits(polygon.points.boundingRect())) << polygon.points.boundingRect().width() << " × "
                                                              << polygon.points.boundingRect().height();
        for (const auto& line : device.engine.lines)
            EXPECT_TRUE(fits(QRectF(line.line.p1(), line.line.p2()).normalized())) << line.line.length();
        EXPECT_FALSE(device.engine.polygons.empty());
    }
}

// Without a clip everything is painted whole, as before.
TEST(ClippedPaint, UnclippedOutlinesStayWhole)
{
    const auto d = PlanformDrawing::FromModel(fixtures::Classic());
    testing::RecordingDevice clipped, whole;
    for (testing::RecordingDevice* device : {&clipped, &whole}) {
        QPainter p(device);
        if (device == &clipped) p.setClipRect(QRectF(-10000, -10000, 20000, 20000));
        p.translate(1000, 1000);
        d->Paint(p);
    }
    ASSERT_EQ(clipped.engine.polygons.size(), whole.engine.polygons.size());
    for (std::size_t i = 0; i < whole.engine.polygons.size(); ++i)
        EXPECT_EQ(clipped.engine.polygons[i].points, whole.engine.polygons[i].points) << i;
}

}  // namespace
}  // namespace lumavek::drawing
