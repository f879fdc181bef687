/*
 * Turns an evaluated model's details and the answers to its balance checks into two forms of one
 * report: indented text for reading, and JSON members for a file's object. Both only read what
 * they are given and return a string. They share the wording of a failed check and of the note,
 * while headings and indentation belong to the text and keys to the JSON. The model and the
 * evaluation must belong together, because entry i of the evaluated balance answers check i of the
 * model.
 */
#include "cli/details_output.h"

#include "cli/calc_command.h"
#include "model/json.h"

namespace lumavek::cli {

using model::json::Quote;

namespace {

// Gives the method's name for a check's first line; a value outside the three cases falls through
// to a default TText.
TText MethodText(model::BalanceMethod m)
{
    switch (m) {
    case model::BalanceMethod::Measured: return {TTextCode::MethodMeasured};
    case model::BalanceMethod::TwoSupports: return {TTextCode::MethodTwoSupports};
    case model::BalanceMethod::HeldAtTarget: return {TTextCode::MethodHeldAtTarget};
    }
    return {};
}

// A check's failure: its input's text in the format, else the calculation's message.
std::string ErrorText(const model::BalanceAnswer& a, const TFormat& format)
{
    // The second branch needs a.error to be set, so both callers test it before they call.
    return a.errorText ? Render(*a.errorText, format) : *a.error;
}

// Puts indent before each line and ends each with a line feed, also a last line that had none.
// With two spaces, "a\nb" and "a\nb\n" both give "  a\n  b\n"; empty text gives nothing, so no
// stray indent appears.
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

// A JSON array of the texts, each rendered before it is quoted, so the quoting covers what Render
// put in as well. An empty list gives "[]".
std::string Strings(const std::vector<TText>& list, const TFormat& format)
{
    std::string out = "[";
    for (std::size_t i = 0; i < list.size(); ++i) out += (i ? ", " : "") + Quote(Render(list[i], format));
    return out + "]";
}

// An object member with its own leading comma, so calls can be chained after a member already
// written; it cannot stand first in an object. An empty v adds nothing, not a null. Key "marker"
// with 0.25 gives , "marker": 0.25.
std::string Optional(const char* key, const std::optional<double>& v)
{
    return v ? ", \"" + std::string(key) + "\": " + JsonNumber(*v) : std::string();
}

}  // namespace

// Indentation carries the structure: headings stand at two spaces, details and a check's first
// line at four, its answer and note at six. A failed check keeps its first line and shows the
// error in place of the results.
std::string DetailsText(const model::Model& m, const model::DetailsEvaluation& d, const TFormat& format)
{
    const auto text = [&](TText t) { return Render(t, format); };
    std::string out = "  " + text({TTextCode::CalcDetails}) + "\n" +
                      Indented(lumavek::DetailsText(d.details, format), "    ");
    if (!m.balance.empty()) {
        out += "  " + text({TTextCode::CalcBalanceChecks}) + "\n";
        for (std::size_t i = 0; i < m.balance.size(); ++i) {
            out += "    " + m.balance[i].date + ", " + text(MethodText(m.balance[i].method)) + "\n";
            // Taken by position: d.balance needs an entry for each check in m.balance, failed ones
            // included, or this reads past its end.
            const model::BalanceAnswer& a = d.balance[i];
            if (a.error)
                out += "      " + ErrorText(a, format) + "\n";
            else
                out += Indented(BalanceText(a.result, a.reference, format), "      ");
            const std::string note = model::BalanceNote(a, format);
            if (!note.empty()) out += "      " + text({TTextCode::CalcBalanceNote, {VerbatimArg(note)}}) + "\n";
        }
    }
    return out;
}

// The order of the statements is the order of the output, and braces span many of them: the object
// opened for details is closed only after the notes. A member added in between must bring its own
// leading comma.
std::string DetailsJsonMembers(const model::Model& m, const model::DetailsEvaluation& d, const TFormat& format)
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
        // The std::string around the separator is needed, because two C string pointers cannot be
        // added.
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
    // The tail hangs on the layout and the flying wing block on Wing being set; the two tests are
    // separate.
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
    out += ", \"assumptions\": " + Strings(t.Assumptions, format);
    out += ", \"notes\": " + Strings(t.Notes, format) + "}";
    // A model without checks gets no balance key at all. The entries carry neither date nor
    // method, so a reader pairs them with the checks by position, and a failed check must keep its
    // place.
    if (!m.balance.empty()) {
        out += ", \"balance\": [";
        for (std::size_t i = 0; i < d.balance.size(); ++i) {
            const model::BalanceAnswer& a = d.balance[i];
            out += i ? ", {" : "{";
            std::string fields;
            // Puts a comma only between members, since those before reference may all be missing.
            // Mass 1.5 and margin 8 alone give "mass": 1.5, "margin": 8.
            const auto add = [&](const std::string& member) { fields += (fields.empty() ? "" : ", ") + member; };
            // What the check is judged against, and whether that is the model of today.
            const TBalanceReference& ref = a.reference;
            // Built before the error test because a failed check reports it too. It has no leading
            // comma: the error branch writes one by hand, the other leaves it to add.
            std::string reference = "\"reference\": {\"neutralPoint\": " + JsonNumber(ref.NeutralPoint) +
                                    ", \"meanChord\": " + JsonNumber(ref.MeanChord) + ", \"targetCg\": " +
                                    JsonNumber(ref.TargetCg) + ", \"band\": {\"low\": " + JsonNumber(ref.Band.Low) +
                                    ", \"high\": " + JsonNumber(ref.Band.High) + "}" +
                                    Optional("rootChord", ref.RootChord) + Optional("tailBallastAt", ref.TailBallastAt) +
                                    ", \"kept\": " + (a.referenceKept ? "true" : "false") +
                                    ", \"differsToday\": " + (a.differsToday ? "true" : "false") + "}";
            const std::string note = model::BalanceNote(a, format);
            if (a.error) {
                out += "\"error\": " + Quote(ErrorText(a, format)) + ", " + reference + "}";
                continue;
            }
            const TBalanceResult& r = a.result;
            if (r.CgPosition) add("\"cgPosition\": " + JsonNumber(*r.CgPosition));
            if (r.Mass) add("\"mass\": " + JsonNumber(*r.Mass));
            if (r.Margin) add("\"margin\": " + JsonNumber(*r.Margin));
            if (r.Verdict) add("\"verdict\": " + Quote(VerdictKey(*r.Verdict)));
            // CgUncertainty stands for a pair: MarginUncertainty must be set with it, as BallastAt
            // must be with BallastMass and todayVerdict with todayMargin below, since only the
            // first of each is tested.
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
            const std::string advice = BalanceAdviceText(r, format);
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
