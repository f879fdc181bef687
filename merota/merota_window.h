#pragma once
// Merota's window, "Výpočet převodového poměru": the motor (kv, voltage or
// cells, load factor), the target (the propeller's rpm, or a pitch speed
// with its pitch), the gears (module or diametral pitch, tooth ranges,
// efficiency), and the exact ratio with the best tooth pairs as a table.

#include <QString>
#include <QStringList>

#include "command_line/command_line.h"
#include "merota/gears.h"
#include "forms/utility_window.h"

class QComboBox;
class QLabel;
class QRadioButton;
class QTableWidget;

namespace merota {

extern const command_line::Program kCommandLineProgram;
extern const forms::Program kProgram;
int RunProgram(int argc, char** argv);

// The tooth sizes offered, in the order of the choice.
struct TToothSizeChoice {
    TToothSize Size;
    double Value;  // mm or teeth per inch
};
extern const TToothSizeChoice kToothSizes[8];
inline constexpr int kDefaultToothSize = 1;  // module 0,5

class TMerotaWindow : public forms::UtilityWindow {
    Q_OBJECT
public:
    TMerotaWindow();
    static QString Caption();
    static QStringList Help();
    void RetranslateTexts() override;

    QLineEdit* EditKv = nullptr;
    QRadioButton* RadioCells = nullptr;
    QLineEdit* EditCells = nullptr;
    QRadioButton* RadioVolts = nullptr;
    QLineEdit* EditVoltage = nullptr;
    QLineEdit* EditLoadFactor = nullptr;
    QRadioButton* RadioTargetRpm = nullptr;
    QLineEdit* EditPropellerRpm = nullptr;
    QRadioButton* RadioTargetSpeed = nullptr;
    QLineEdit* EditPitchSpeed = nullptr;
    QLineEdit* EditPitch = nullptr;
    QComboBox* ComboToothSize = nullptr;
    QLineEdit* EditPinionMin = nullptr;
    QLineEdit* EditPinionMax = nullptr;
    QLineEdit* EditSpurMin = nullptr;
    QLineEdit* EditSpurMax = nullptr;
    QLineEdit* EditEfficiency = nullptr;
    QLineEdit* EditPairCount = nullptr;
    // Results.
    QLineEdit* EditMotorRpm = nullptr;
    QLineEdit* EditTargetRpm = nullptr;
    QLineEdit* EditRatio = nullptr;
    QLineEdit* EditTorque = nullptr;
    QTableWidget* TablePairs = nullptr;
    QLabel* LabelNotes = nullptr;

protected:
    void Compute() override;
    void ClearResults() override;
    void SetDefaults() override;

private:
    QLineEdit* FieldOf(TInput input) const;
    TGearInput ReadInput() const;
    // Results stand for the entries as they are.
    bool shown_ = false;
};

}  // namespace merota
