// The flying-wing window's part of a model file: the chart's reading, kept
// when it was frozen, and shown again on opening by the same steps the user
// took: "Výpočet 1", the cross-hair stopped on the reading, "Výpočet 2".
// Without a reading opening runs "Výpočet 1" alone.

#include "model/evaluate.h"
#include "ui/form_wing.h"

namespace lumavek::ui {

void TFormWing::ShowHelp() { ButtonInfoClick(); }

void TFormWing::AddToModel(model::Model& m) const
{
    CalculatorWindow::AddToModel(m);
    const FlyingWingSession& session = WingState().Session;
    // Only a reading the user stopped on, of the chart these texts gave.
    if (!session.ReadingChart() || !session.Frozen() || !session.Reading()) return;
    const TChartReading& reading = *session.Reading();
    model::Reading stored;
    stored.chart = static_cast<int>(session.Chart());
    stored.row = reading.Row;
    stored.value = model::ReplaceSeparator(Utf8(EditXC), DecimalSeparator().toStdString(), ".");
    if (reading.FromMarker) stored.marker = model::ExactText(reading.Value);
    // The file's own text while the reading is the one it gave ("0.26"
    // stays "0.26", not the shown "0.260").
    if (const auto& read = readingAsRead_; read && read->chart == stored.chart && read->row == stored.row &&
                                             read->marker.has_value() == stored.marker.has_value() &&
                                             model::StoredAcFraction(*read) == reading.Value)
        stored = *read;
    m.reading = stored;
}

void TFormWing::ModelShown(const model::Model& m)
{
    // Without a stored reading, as far as "Výpočet 1" goes: the result, or
    // the chart waiting to be read.
    Button1Click();
    readingAsRead_.reset();
    if (!m.reading) return;
    TFrozenReading frozen;
    frozen.Chart = static_cast<TWingChart>(m.reading->chart);
    frozen.Row = m.reading->row;
    frozen.Value = model::StoredAcFraction(*m.reading);
    frozen.FromMarker = m.reading->marker.has_value();
    // A reading of another chart than these texts give stays unused: the
    // chart waits to be read as after "Výpočet 1".
    // Kept on purpose: no question, but the warning when it deserves one.
    if (RestoreFrozenReading(frozen)) {
        readingAsRead_ = m.reading;
        Stage2(false);
    } else {
        ShowWarning([chart = m.reading->chart] {
            return tr("Uložené odečtení z grafu %1 k zadaným rozměrům nepatří a nebylo použito; "
                      "odečtěte hodnotu z grafu znovu.")
                .arg(chart);
        });
    }
}

void TFormWing::ClearForModel()
{
    Button5Click();
    CalculatorWindow::ClearForModel();
}

}  // namespace lumavek::ui
