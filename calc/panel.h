#pragma once
// One trapezoidal lifting surface: the half from centre line to tip.

namespace lumavek {

struct TPanelDims {
    double Span = 0;       // tip to tip, mm
    double RootChord = 0;  // mm
    double TipChord = 0;   // mm
    double LeOffset = 0;   // tip leading edge behind the root's, mm (negative: ahead)
};

struct TPanelGeometry {
    double SemiSpan = 0;
    double LeSlope = 0;
    double MidOffset = 0;
    double MidSlope = 0;
    double MacStation = 0;
    double MacMidShift = 0;
    double MacLe = 0;
    double Mac = 0;
    double AcPos = 0;
    double AreaDm2 = 0;
};

TPanelGeometry ComputePanelGeometry(const TPanelDims& dims);

}  // namespace lumavek
