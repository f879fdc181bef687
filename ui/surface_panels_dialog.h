#pragma once
// "Model ▸ Úseky ploch…": the surfaces of a calculator window's layout,
// each on a tab of its own, as a root chord and one to eight panels from
// the centre line outwards, with the surface's plan view and geometry as
// they are typed. Every change goes into the window at once, as an edit of
// its texts.

#include <QDialog>
#include <QLineF>
#include <QPolygonF>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTransform>
#include <QWidget>
#include <optional>
#include <vector>

#include "forms/window_texts.h"
#include "model/model.h"
#include "calc/surface.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace lumavek::ui {

class CalculatorWindow;
class StatusWarning;

// The columns of the panel table.
enum PanelColumn { kSpanColumn = 0, kTipColumn = 1, kOffsetColumn = 2 };

// The table's editors take the key filter of their column: a minus only in
// the offset.
class PanelFieldDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    // The editor open now and its cell, for the figures shown as it is typed.
    QLineEdit* OpenEditor() const;
    QModelIndex OpenIndex() const { return index_; }

signals:
    // The open editor's text changed.
    void Typed();
    // A text the cell does not take was committed (a span of 0).
    void Refused(const QModelIndex& index, const QString& message) const;

private:
    mutable QPointer<QLineEdit> editor_;
    mutable QPersistentModelIndex index_;
};

// The panels, a row each. Tab goes from cell to cell and, past the last
// one, on to the next control; Insert adds a panel, Delete removes one, and
// Enter opens the cell for typing.
class PanelTable : public QTableWidget {
    Q_OBJECT
public:
    explicit PanelTable(QWidget* parent = nullptr);

signals:
    void AddRequested();
    void RemoveRequested();

protected:
    bool focusNextPrevChild(bool next) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// The surface's plan view, both halves, to scale: every panel's outline
// and joints, the centre line and the mean chord at its station.
class SurfacePlanView : public QWidget {
    Q_OBJECT
public:
    explicit SurfacePlanView(QWidget* parent = nullptr);
    // Nothing is drawn without a surface (a text that is no number).
    void SetSurface(std::optional<TSurface> surface, std::optional<TSurfaceGeometry> geometry);
    const std::optional<TSurface>& Surface() const { return surface_; }
    // Drawing millimetres to the widget's pixels, the same scale both ways.
    QTransform Transform() const;
    QSize sizeHint() const override { return {320, 220}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<TSurface> surface_;
    std::optional<TSurfaceGeometry> geometry_;
    // In drawing millimetres: x spanwise, y chordwise towards the tail.
    QPolygonF outline_;
    std::vector<QLineF> joints_;
};

class SurfacePanelsTab : public QWidget {
    Q_OBJECT
public:
    SurfacePanelsTab(CalculatorWindow* window, TSurfaceRole role, QWidget* parent = nullptr);
    TSurfaceRole Role() const { return role_; }

    QLineEdit* RootChord = nullptr;
    PanelTable* Table = nullptr;
    PanelFieldDelegate* Delegate = nullptr;
    QPushButton* AddButton = nullptr;
    QPushButton* RemoveButton = nullptr;
    QPushButton* UpButton = nullptr;
    QPushButton* DownButton = nullptr;
    StatusWarning* Message = nullptr;
    SurfacePlanView* Plan = nullptr;
    QLabel* Area = nullptr;
    QLabel* Span = nullptr;
    QLabel* Mac = nullptr;
    QLabel* MacStation = nullptr;
    QLabel* MacLe = nullptr;

    // The surface as the table holds it ("." as separator); with the open
    // editor's text in its cell when typing counts.
    model::SurfaceTexts Texts(bool typing = false) const;
    void AddPanel();
    void RemovePanel();
    // by -1: towards the root, +1: towards the tip.
    void MovePanel(int by);

private:
    void Load();
    void Apply();
    void Preview();
    void Refuse(const forms::TrText& message);
    void SetRow(int row, const model::PanelTexts& panel);
    void UpdateButtons();

    CalculatorWindow* window_;
    TSurfaceRole role_;
    model::SurfaceTexts applied_;
    bool loading_ = false;
};

class SurfacePanelsDialog : public QDialog {
    Q_OBJECT
public:
    explicit SurfacePanelsDialog(CalculatorWindow* window);
    // Opens the dialog over the window until it is closed.
    static void Open(CalculatorWindow* window);
    // "Model ▸ Úseky ploch…" of every calculator window.
    static void Register();

    QTabWidget* Tabs = nullptr;
    QPushButton* CloseButton = nullptr;
    SurfacePanelsTab* Tab(TSurfaceRole role) const;

    // Sets every text of the dialog and its tabs again in the language the
    // installed translations give (on a QEvent::LanguageChange).
    void RetranslateTexts();

protected:
    void changeEvent(QEvent* event) override;

private:
    std::vector<SurfacePanelsTab*> tabs_;
};

}  // namespace lumavek::ui
