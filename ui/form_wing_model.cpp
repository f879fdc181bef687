// The flying-wing window's part of a model file: the chart's reading, kept
// when it was frozen, and shown again on opening by the same steps the user
// took: "Výpočet 1", the cross-hair stopped on the reading, "Výpočet 2".
// Without a reading opening runs "Výpočet 1" alone.

#include "evaluate.h"
#include "form_wing.h"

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
    m.reading = stored;
}

void TFormWing::ModelShown(const model::Model& m)
{
    // Without a stored reading, as far as "Výpočet 1" goes: the result, or
    // the chart waiting to be read.
    Button1Click();
    if (!m.reading) return;
    TFrozenReading frozen;
    frozen.Chart = static_cast<TWingChart>(m.reading->chart);
    frozen.Row = m.reading->row;
    frozen.Value = model::StoredAcFraction(*m.reading);
    frozen.FromMarker = m.reading->marker.has_value();
    // A reading of another chart than these texts give stays unused: the
    // chart waits to be read as after "Výpočet 1".
    // Kept on purpose: no question, but the warning when it deserves one.
    if (RestoreFrozenReading(frozen)) Stage2(false);
}

void TFormWing::ClearForModel()
{
    Button5Click();
    CalculatorWindow::ClearForModel();
}

}  // namespace lumavek::ui
