#pragma once
// Kolinda's window, "Přepočet rozměrů vrtule": a propeller as modellers
// write it, read (a packed code both ways, the user choosing), its
// dimensions in inches, millimetres and centimetres, the blade angle at a
// radius and the pitch from a measured angle, the pitch and tip speeds at
// an rpm, and an equivalent propeller by each of the modellers' rules side
// by side.

#include <QString>
#include <QStringList>

#include "command_line/command_line.h"
#include "kolinda/notation.h"
#include "forms/utility_window.h"

class QGroupBox;
class QLabel;
class QRadioButton;
class QTableWidget;

namespace kolinda {

extern const command_line::Program kCommandLineProgram;
extern const forms::Program kProgram;
// The whole program as main() runs it.
int RunProgram(int argc, char** argv);

class TKolindaWindow : public forms::UtilityWindow {
    Q_OBJECT
public:
    TKolindaWindow();

    static QString Caption();
    static QStringList Help();
    void RetranslateTexts() override;

    // The propeller.
    QLineEdit* EditNotation = nullptr;  // "10x6", "1047": any text, read by the notation
    QLineEdit* EditBlades = nullptr;
    QRadioButton* RadioReading1 = nullptr;  // the packed code's readings, or the written one
    QRadioButton* RadioReading2 = nullptr;
    QLineEdit* EditDiameterIn = nullptr;
    QLineEdit* EditDiameterMm = nullptr;
    QLineEdit* EditDiameterCm = nullptr;
    QLineEdit* EditPitchIn = nullptr;
    QLineEdit* EditPitchMm = nullptr;
    QLineEdit* EditPitchCm = nullptr;
    // Blade angle.
    QLineEdit* EditFraction = nullptr;  // % of the radius, 75 by default
    QLineEdit* EditRadiusAt = nullptr;  // that radius, mm
    QLineEdit* EditAngle = nullptr;     // β, °
    QLineEdit* EditMeasuredAngle = nullptr;
    QLineEdit* EditMeasuredRadius = nullptr;  // mm
    QLineEdit* EditPitchOfAngleMm = nullptr;
    QLineEdit* EditPitchOfAngleIn = nullptr;
    // Speeds.
    QLineEdit* EditRpm = nullptr;
    QLineEdit* EditPitchSpeedKmh = nullptr;
    QLineEdit* EditPitchSpeedMs = nullptr;
    QLineEdit* EditTipSpeed = nullptr;
    // Equivalent propeller.
    QLineEdit* EditNewBlades = nullptr;
    QLineEdit* EditNewDiameter = nullptr;
    QLineEdit* EditNewPitch = nullptr;
    QRadioButton* RadioSolveDiameter = nullptr;
    QRadioButton* RadioSolvePitch = nullptr;
    QRadioButton* RadioSolveBlades = nullptr;
    QRadioButton* RadioSolveNone = nullptr;
    QTableWidget* TableRules = nullptr;
    QLineEdit* EditSpread = nullptr;
    QLabel* LabelSpreadUnit = nullptr;
    QLabel* LabelNotes = nullptr;

    // The readings the notation's text has now (none while it is no propeller).
    const std::vector<TReading>& Readings() const { return readings_; }

protected:
    void Compute() override;
    void ClearResults() override;
    void SetDefaults() override;

private:
    // The notation's text changed: its readings offered anew.
    void NotationEdited();
    // The readings' choices as the notation's text has them.
    void ShowReadings();
    QLineEdit* FieldOf(TInput input) const;
    void ComputeAll();
    std::vector<TReading> readings_;
    // Results stand for the entries as they are.
    bool shown_ = false;
};

}  // namespace kolinda
