#pragma once
// The surfaces of a calculator window that are entered as panels. A
// surface of one panel is its described fields and nothing else; one of
// several panels is kept here, and its described fields show its whole
// outline, read-only, so that every view that reads the fields still sees
// the surface's extent. What the panels dialog changes goes into the window
// as an edit of its texts.

#include <QObject>
#include <QString>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/model.h"
#include "calc/surface.h"

class QLineEdit;

namespace lumavek::ui {

class CalculatorWindow;

// Exact arithmetic on number texts as the model keeps them ("." as the
// separator, a minus in front): the described fields of a surface of
// several panels hold sums of what was typed, which a double would round
// ("0.1" and "0.2" make "0.3", never "0.30000000000000004"). Nothing when a
// text is no number (empty, "-", ".").
namespace decimal_text {
std::optional<std::string> Sum(std::span<const std::string> texts);
std::optional<std::string> Twice(std::string_view text);
std::optional<std::string> Half(std::string_view text);
}  // namespace decimal_text

// The described fields' texts of a surface ("." as separator): the span
// tip to tip, the root chord, the tip chord, the tip's leading edge behind
// the root's.
struct OutlineTexts {
    std::string span, root, tip, offset;
    bool operator==(const OutlineTexts&) const = default;
};
// The whole outline of a surface of panels; a sum that is no number is an
// empty text.
OutlineTexts OutlineOf(const model::SurfaceTexts& surface);
// The one panel the described fields give.
model::SurfaceTexts OnePanelOf(const OutlineTexts& fields);
// The window's surfaces entered as panels, in the order of its layout's
// Surfaces, as its calculation takes them (nothing for a surface of its
// described fields); throws the calculation's EConvertError for a text that
// is no number.
std::vector<std::optional<TSurface>> PanelledSurfaces(const CalculatorWindow* window);

// „Plocha ze 3 úseků – upravte v Model ▸ Úseky ploch…“
QString SeveralPanelsNote(std::size_t panels);

class SurfacePanels : public QObject {
    Q_OBJECT
public:
    // The window's panels, made on first use.
    static SurfacePanels* Of(CalculatorWindow* window);
    static const SurfacePanels* Of(const CalculatorWindow* window);

    // The surfaces of several panels (or of one panel, as a file may hold
    // them) by their keys, in the layout's order, "." as the separator.
    const std::vector<std::pair<std::string, model::SurfaceTexts>>& Surfaces() const { return surfaces_; }
    // Takes a model's surfaces once its texts stand in the fields; a
    // surface whose outline the fields do not hold is left to the fields.
    void Show(const std::vector<std::pair<std::string, model::SurfaceTexts>>& surfaces);

    // The surface as the panels dialog shows it: its panels, or the one
    // panel of its described fields.
    model::SurfaceTexts Surface(TSurfaceRole role) const;
    // The dialog's change of a surface: one panel goes into the described
    // fields, which become editable; several are kept here and their outline
    // is written into the fields, which become read-only. Either way an edit
    // of the window's texts.
    void SetSurface(TSurfaceRole role, const model::SurfaceTexts& surface);

    // The window's described fields of a surface: span, root, tip, offset.
    std::vector<QLineEdit*> Fields(TSurfaceRole role) const;

private:
    explicit SurfacePanels(CalculatorWindow* window);
    OutlineTexts FieldTexts(TSurfaceRole role) const;
    void WriteFields(TSurfaceRole role, const OutlineTexts& texts);
    void Lock(TSurfaceRole role, std::size_t panels);
    void FieldEdited(QLineEdit* field);
    void Watch();
    void Ground(QLineEdit* field);
    bool eventFilter(QObject* watched, QEvent* event) override;

    CalculatorWindow* window_;
    std::vector<std::pair<std::string, model::SurfaceTexts>> surfaces_;
    // The fields are being written from the panels: not an edit of them.
    bool writing_ = false;
    bool watching_ = false;
};

}  // namespace lumavek::ui
