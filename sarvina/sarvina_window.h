#pragma once
// Sarvina's window, "Výpočet plochy křídla": the wing as panels, an ellipse
// or its area alone, the fuselage's width and whether the wing inside it
// counts, the tailplane's area and the model's mass; the areas, span,
// aspect ratio, mean chord, SAT and taper, and the loadings, each labelled
// with the area it refers to. "Otevřít model…" takes the wing and the
// tailplane from a Lumavek model.

#include <QString>
#include <QStringList>
#include <array>

#include "command_line/command_line.h"
#include "sarvina/wing_area.h"
#include "forms/utility_window.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;

namespace lumavek::model {
struct Model;
}

namespace sarvina {

extern const command_line::Program kCommandLineProgram;
extern const forms::Program kProgram;
int RunProgram(int argc, char** argv);

// The panel rows of the window's table.
inline constexpr int kPanelRows = 8;

struct TPanelRow {
    QLineEdit* Span = nullptr;
    QLineEdit* TipChord = nullptr;
    QLineEdit* LeOffset = nullptr;
};

class TSarvinaWindow : public forms::UtilityWindow {
    Q_OBJECT
public:
    TSarvinaWindow();
    static QString Caption();
    static QStringList Help();
    void RetranslateTexts() override;

    QRadioButton* RadioPanels = nullptr;
    QRadioButton* RadioEllipse = nullptr;
    QRadioButton* RadioArea = nullptr;
    QLineEdit* EditRootChord = nullptr;
    std::array<TPanelRow, kPanelRows> Panels;
    QLineEdit* EditEllipseSpan = nullptr;
    QLineEdit* EditEllipseRoot = nullptr;
    QLineEdit* EditArea = nullptr;
    QComboBox* ComboAreaUnit = nullptr;
    QLineEdit* EditAreaSpan = nullptr;
    QLineEdit* EditFuselageWidth = nullptr;
    QCheckBox* CheckCovered = nullptr;
    QLineEdit* EditTailplaneArea = nullptr;
    QLineEdit* EditMass = nullptr;
    QComboBox* ComboMassUnit = nullptr;
    // Results.
    QLineEdit* EditWingArea = nullptr;
    QLineEdit* EditWingAreaM2 = nullptr;
    QLineEdit* EditCoveredArea = nullptr;
    QLineEdit* EditCountedArea = nullptr;
    QLineEdit* EditLiftingArea = nullptr;
    QLineEdit* EditSpan = nullptr;
    QLineEdit* EditAspectRatio = nullptr;
    QLineEdit* EditMeanChord = nullptr;
    QLineEdit* EditTaper = nullptr;
    QLineEdit* EditMac = nullptr;
    QLineEdit* EditMacStation = nullptr;
    QLabel* LabelWingLoading = nullptr;   // which area the wing's loading refers to
    QLineEdit* EditWingLoading = nullptr;
    QLineEdit* EditWingLoadingOz = nullptr;
    QLineEdit* EditWingCube = nullptr;
    QLineEdit* EditWingBand = nullptr;
    QLabel* LabelTotalLoading = nullptr;
    QLineEdit* EditTotalLoading = nullptr;
    QLineEdit* EditTotalLoadingOz = nullptr;
    QLineEdit* EditTotalCube = nullptr;
    QLineEdit* EditTotalBand = nullptr;
    QLabel* LabelNotes = nullptr;
    class TPlanView* PlanView = nullptr;

    // "Soubor" ▸ "Otevřít model…" for a file already chosen: the wing and
    // the tailplane into the window, then the calculation.
    void OpenModelFile(const QString& path);
    // The same from a model already read.
    void TakeModel(const lumavek::model::Model& model);

protected:
    void Compute() override;
    void ClearResults() override;
    void SetDefaults() override;

private:
    void PlanformChosen();
    TWingInput ReadInput() const;
    // Results stand for the entries as they are.
    bool shown_ = false;
    QLineEdit* FieldOf(TInput input, int panel) const;
};

}  // namespace sarvina
