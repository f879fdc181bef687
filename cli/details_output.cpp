#include "details_output.h"

#include "calc_command.h"
#include "json.h"

namespace lumavek::cli {

using model::json::Quote;

namespace {

std::string MethodText(model::BalanceMethod m)
{
    switch (m) {
    case model::BalanceMethod::Measured: return "změřená poloha těžiště";
    case model::BalanceMethod::TwoSupports: return "dvě podpěry";
    case model::BalanceMethod::HeldAtTarget: return "podepřen v cílovém těžišti";
    }
    return {};
}

std::string Indented(const std::string& text, const std::string& indent)
{
    std::string out;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        const std::size_t stop = end == std::string::npos ? text.size() : end;
        out += indent + text.substr(start, stop - start) + "\n";
        start = stop + 1;
    }
    return out;
}

std::string Strings(const std::vector<std::string>& list)
{
    std::string out = "[";
    for (std::size_t i = 0; i < list.size(); ++i) out += (i ? ", " : "") + Quote(list[i]);
    return out + "]";
}

std::string Optional(const char* key, const std::optional<double>& v)
{
    return v ? ", \"" + std::string(key) + "\": " + JsonNumber(*v) : std::string();
}

}  // namespace

std::string DetailsText(const model::Model& m, const model::DetailsEvaluation& d, std::string_view sep)
{
    std::string out = "  Podrobnosti\n" + Indented(lumavek::DetailsText(d.details, sep), "    ");
    if (!m.balance.empty()) {
        out += "  Kontroly vyvážení\n";
        for (std::size_t i = 0; i < m.balance.size(); ++i) {
            out += "    " + m.balance[i].date + ", " + MethodText(m.balance[i].method) + "\n";
            const model::BalanceAnswer& a = d.balance[i];
            if (a.error)
                out += "      " + *a.error + "\n";
            else
                out += Indented(BalanceText(a.result, a.reference, sep), "      ");
            const std::string note = model::BalanceNote(a, sep);
            if (!note.empty()) out += "      Poznámka: " + note + "\n";
        }
    }
    return out;
}

std::string DetailsJsonMembers(const model::Model& m, const model::DetailsEvaluation& d)
{
    const TDetails& t = d.details;
    std::string out = ", \"details\": {\"steps\": {";
    for (std::size_t i = 0; i < t.Steps.size(); ++i)
        out += (i ? ", " : "") + Quote(t.Steps[i].Name) + ": " + JsonNumber(t.Steps[i].Value);
    out += "}, \"meanChord\": " + JsonNumber(t.MeanChord);
    out += ", \"meanChordLeadingEdge\": " + JsonNumber(t.MeanChordLeadingEdge);
    out += ", \"neutralPoint\": " + JsonNumber(t.NeutralPoint);
    out += ", \"neutralPointPercentOfMeanChord\": " + JsonNumber(t.NeutralPointPercentOfMeanChord);
    out += ", \"cgPercentOfRootChord\": " + JsonNumber(t.CgPercentOfRootChord);
    out += ", \"cgPercentOfMeanChord\": " + JsonNumber(t.CgPercentOfMeanChord);
    out += ", \"band\": {\"low\": " + JsonNumber(t.Band.Low) + ", \"high\": " + JsonNumber(t.Band.High) + "}";
    out += ", \"cgRange\": [";
    for (std::size_t i = 0; i < t.CgRange.size(); ++i) {
        const TCgRangeRow& r = t.CgRange[i];
        out += std::string(i ? ", " : "") + "{\"margin\": " + std::to_string(r.Margin) +
               ", \"cgPosition\": " + JsonNumber(r.CgPosition) +
               ", \"cgPercentOfMeanChord\": " + JsonNumber(r.CgPercentOfMeanChord) + "}";
    }
    out += "], \"surfaces\": [";
    for (std::size_t i = 0; i < t.Surfaces.size(); ++i) {
        const TSurfaceDetails& s = t.Surfaces[i];
        out += std::string(i ? ", " : "") + "{\"surface\": " + Quote(s.Key) + ", \"rootLeadingEdge\": " +
               JsonNumber(s.RootLe) + ", \"area\": " + JsonNumber(s.AreaDm2) + ", \"aspectRatio\": " +
               JsonNumber(s.AspectRatio) + ", \"taper\": " + JsonNumber(s.Taper) + ", \"meanChord\": " +
               JsonNumber(s.Mac) + ", \"meanChordStation\": " + JsonNumber(s.MacStation) +
               ", \"meanChordLeadingEdge\": " + JsonNumber(s.MacLe) + ", \"quarterPoint\": " +
               JsonNumber(s.QuarterPoint);
        if (!s.Sections.empty()) {
            out += ", \"panels\": [";
            for (std::size_t k = 0; k < s.Sections.size(); ++k) {
                const TSurfaceGeometry& p = s.Sections[k];
                out += std::string(k ? ", " : "") + "{\"area\": " + JsonNumber(p.AreaDm2) + ", \"meanChord\": " +
                       JsonNumber(p.Mac) + ", \"meanChordStation\": " + JsonNumber(p.MacStation) +
                       ", \"meanChordLeadingEdge\": " + JsonNumber(p.MacLe) + "}";
            }
            out += "]";
        }
        out += "}";
    }
    out += "]";
    if (t.Layout != TDetailsLayout::FlyingWing)
        out += ", \"tail\": {\"arm\": " + JsonNumber(t.TailArm) + ", \"volume\": " + JsonNumber(t.TailVolume) +
               ", \"factor\": " + JsonNumber(t.TailFactor) + ", \"shift\": " + JsonNumber(t.TailShift) + "}";
    if (t.Wing) {
        const TFlyingWingDetails& w = *t.Wing;
        out += ", \"flyingWing\": {\"aspectRatio\": " + JsonNumber(w.AspectRatio) + ", \"sweepDeg\": " +
               JsonNumber(w.SweepDeg) + ", \"taper\": " + JsonNumber(w.Taper) + ", \"chart\": " +
               std::to_string(w.Chart) + ", \"lattice\": " + (w.Lattice ? "true" : "false") +
               ", \"acFraction\": " + JsonNumber(w.AcFraction) +
               Optional("reading", w.Reading) + Optional("marker", w.Marker) +
               Optional("neutralPointByReading", w.NeutralPointByReading) +
               Optional("neutralPointByMarker", w.NeutralPointByMarker) +
               Optional("differencePercentOfMeanChord", w.DifferencePercent) + "}";
    }
    out += ", \"assumptions\": " + Strings(t.Assumptions);
    out += ", \"notes\": " + Strings(t.Notes) + "}";
    if (!m.balance.empty()) {
        out += ", \"balance\": [";
        for (std::size_t i = 0; i < d.balance.size(); ++i) {
            const model::BalanceAnswer& a = d.balance[i];
            out += i ? ", {" : "{";
            std::string fields;
            const auto add = [&](const std::string& member) { fields += (fields.empty() ? "" : ", ") + member; };
            // What the check is judged against, and whether that is the model of today.
            const TBalanceReference& ref = a.reference;
            std::string reference = "\"reference\": {\"neutralPoint\": " + JsonNumber(ref.NeutralPoint) +
                                    ", \"meanChord\": " + JsonNumber(ref.MeanChord) + ", \"targetCg\": " +
                                    JsonNumber(ref.TargetCg) + ", \"band\": {\"low\": " + JsonNumber(ref.Band.Low) +
                                    ", \"high\": " + JsonNumber(ref.Band.High) + "}" +
                                    Optional("rootChord", ref.RootChord) + Optional("tailBallastAt", ref.TailBallastAt) +
                                    ", \"kept\": " + (a.referenceKept ? "true" : "false") +
                                    ", \"differsToday\": " + (a.differsToday ? "true" : "false") + "}";
            const std::string note = model::BalanceNote(a, ".");
            if (a.error) {
                out += "\"error\": " + Quote(*a.error) + ", " + reference + "}";
                continue;
            }
            const TBalanceResult& r = a.result;
            if (r.CgPosition) add("\"cgPosition\": " + JsonNumber(*r.CgPosition));
            if (r.Mass) add("\"mass\": " + JsonNumber(*r.Mass));
            if (r.Margin) add("\"margin\": " + JsonNumber(*r.Margin));
            if (r.Verdict) add("\"verdict\": " + Quote(VerdictKey(*r.Verdict)));
            if (r.CgUncertainty)
                add("\"uncertainty\": {\"cg\": " + JsonNumber(*r.CgUncertainty) +
                    ", \"margin\": " + JsonNumber(*r.MarginUncertainty) + "}");
            if (r.BallastMass)
                add("\"ballast\": {\"mass\": " + JsonNumber(*r.BallastMass) + ", \"at\": " + JsonNumber(*r.BallastAt) +
                    "}");
            if (r.BatteryShift) {
                add("\"batteryShift\": " + JsonNumber(*r.BatteryShift));
                add(std::string("\"batteryShiftUnlikely\": ") + (r.BatteryShiftUnlikely ? "true" : "false"));
            }
            if (r.HeldAt) {
                add("\"heldAt\": " + JsonNumber(*r.HeldAt));
                add(std::string("\"heldAtKept\": ") + (a.heldAtKept ? "true" : "false"));
            }
            const std::string advice = BalanceAdvice(r, ".");
            if (!advice.empty()) add("\"advice\": " + Quote(advice));
            add(reference);
            if (a.todayMargin)
                add("\"today\": {\"margin\": " + JsonNumber(*a.todayMargin) + ", \"verdict\": " +
                    Quote(VerdictKey(*a.todayVerdict)) + Optional("targetCg", a.todayTarget) + "}");
            if (!note.empty()) add("\"note\": " + Quote(note));
            out += fields + "}";
        }
        out += "]";
    }
    return out;
}

}  // namespace lumavek::cli
