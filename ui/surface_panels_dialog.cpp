/*
 * Builds the modal dialog in which the surfaces of a window's layout are entered as panels, one
 * tab for each surface. A tab fills its root chord field and its table in Load; after that a
 * committed change runs through Apply, which reads the widgets with Texts and hands the result to
 * SurfacePanels::SetSurface at once. Text still being typed into a cell goes to Preview alone,
 * which recomputes the figures and the plan without touching the window. Table rows run from the
 * root outwards, and loading_ is set while code writes cells, so that a half-written row is not
 * taken for an edit.
 */
#include "ui/surface_panels_dialog.h"

#include <QCoreApplication>
#include <QApplication>
#include <QFontMetrics>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <exception>

#include "forms/application.h"
#include "ui/calculator_window.h"
#include "forms/errors.h"
#include "model/evaluate.h"
#include "model/fields.h"
#include "forms/key_filter.h"
#include "calc/layout_table.h"
#include "calc/texts.h"
#include "ui/model_files.h"
#include "ui/model_menu.h"
#include "numbers/numbers.h"
#include "drawing/planform_drawing.h"
#include "ui/status_warning.h"
#include "ui/surface_panels.h"
#include "calc/texts.h"
#include "common/language.h"

namespace lumavek::ui {

namespace {

// These texts are only marked here and are translated where they are shown, so the context given
// there must be the same "lumavek::ui::SurfacePanelsDialog". The limit is spelled out in the text
// while AddPanel tests model::kMaxPanels, so a change of one needs a change of the other.
const char* const kTooManyPanels = QT_TRANSLATE_NOOP("lumavek::ui::SurfacePanelsDialog", "Plocha může mít nejvýše 8 úseků.");
const char* const kNoPanelLeft = QT_TRANSLATE_NOOP("lumavek::ui::SurfacePanelsDialog", "Plocha musí mít alespoň jeden úsek.");
const char* const kZeroSpan = QT_TRANSLATE_NOOP("lumavek::ui::SurfacePanelsDialog", "Rozpětí úseku musí být větší než 0 mm.");

// A surface's name in the program's language: as a heading (a tab) or
// inside a sentence. Czech is the surfaces' own table.
QString RoleName(TSurfaceRole role, bool heading)
{
    if (WindowFormat().Lang == Language::Czech) {
        // The names are string views, which need not end in a zero byte, so the size is passed
        // along with the pointer.
        const std::string_view name = heading ? SurfaceRoleNames(role).Name : SurfaceRoleNames(role).DrawnName;
        return QString::fromUtf8(name.data(), qsizetype(name.size()));
    }
    using C = TTextCode;
    // Both arrays are indexed by the number of the role, so their order must follow the
    // enumerators of TSurfaceRole. A new role needs an entry in both, or the lookup reads past the
    // end.
    static const C headings[] = {C::SurfaceWing, C::SurfaceTailplane, C::SurfaceUpperWing, C::SurfaceLowerWing,
                                 C::SurfaceForeplane};
    static const C words[] = {C::WordWing, C::WordTailplane, C::WordUpperWing, C::WordLowerWing, C::WordForeplane};
    const C code = (heading ? headings : words)[static_cast<int>(role)];
    return QString::fromStdString(Render(TText(code), WindowFormat()));
}

// Turns what a field shows into the form the model keeps: with a comma as the program's separator,
// "12,5" becomes "12.5". Local goes the other way, and texts must pass through one of the two
// whenever they cross between widgets and model.
std::string Dot(const QString& text)
{
    return model::ReplaceSeparator(text.toStdString(), DecimalSeparator().toStdString(), ".");
}

QString Local(const std::string& text)
{
    return QString::fromStdString(model::ReplaceSeparator(text, ".", DecimalSeparator().toStdString()));
}

// A text of digits that are all zeros (and perhaps a separator).
bool IsZeroText(const QString& text)
{
    bool digit = false;
    // Characters that are not digits are passed over, so "0,00" is a zero text and "0,5" stops at
    // the 5. An empty text or a lone separator has no digit and is not zero, which lets a span be
    // left blank for the time being.
    for (QChar c : text) {
        if (c == QLatin1Char('0')) digit = true;
        else if (c.isDigit()) return false;
    }
    return digit;
}

// The unit is taken as UTF-8 because it may hold characters outside ASCII, as "dm²" does.
QString Figure(double value, const char* unit)
{
    return QString::fromStdString(NumberToText(RoundToDigit(value, -2), DecimalSeparator().toStdString()))
           + QStringLiteral(" ") + QString::fromUtf8(unit);
}

// Push buttons in a QDialog are auto-default unless told otherwise, and Enter in a line edit would
// then press one of them, so both flags are cleared here for the tabs' buttons and the Close
// button alike.
QPushButton* Button(const QString& name, const TrText& text, QWidget* parent)
{
    auto* button = WithText(new QPushButton(parent), text);
    button->setObjectName(name);
    // Enter in a field starts nothing.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

QString TabName(TSurfaceRole role)
{
    QString key = QString::fromUtf8(SurfaceRoleNames(role).Key.data(), qsizetype(SurfaceRoleNames(role).Key.size()));
    // The key must not be empty, as its first letter is changed in place: a key "wing" would give
    // the object name "WingTab".
    key[0] = key[0].toUpper();
    return key + QStringLiteral("Tab");
}

}  // namespace

// ---- the table's editors ----

QWidget* PanelFieldDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                          const QModelIndex& index) const
{
    auto* editor = new QLineEdit(parent);
    editor->setObjectName(QStringLiteral("PanelEditor"));
    editor->setFrame(false);
    // A minus makes sense only for the offset of the leading edge, where the outer end may lie in
    // front of the inner one; spans and chords get the filter for plain numbers.
    KeyFilter::Install(editor, index.column() == kOffsetColumn ? FieldKind::SignedNumber : FieldKind::Number);
    // The open editor and its cell are remembered so that Texts(true) can read what is being typed
    // before it reaches the table.
    editor_ = editor;
    index_ = index;
    connect(editor, &QLineEdit::textChanged, this, &PanelFieldDelegate::Typed);
    return editor;
}

// Texts tests the result for null before it reads the editor; other callers have to do the same.
QLineEdit* PanelFieldDelegate::OpenEditor() const { return editor_.data(); }

void PanelFieldDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    const QString text = static_cast<QLineEdit*>(editor)->text();
    // Returning before setData leaves the cell with its former text and raises no itemChanged, so
    // a zero span never gets to Apply from here. "0" and "0,0" are refused, while an empty text
    // goes through.
    if (index.column() == kSpanColumn && IsZeroText(text)) {
        emit Refused(index, QCoreApplication::translate("lumavek::ui::SurfacePanelsDialog", kZeroSpan));
        return;
    }
    // An editor closed without a change writes nothing, so merely visiting a cell does not set off
    // an edit.
    if (model->data(index, Qt::EditRole).toString() != text) model->setData(index, text, Qt::EditRole);
}

// ---- the table ----

PanelTable::PanelTable(QWidget* parent) : QTableWidget(0, 3, parent)
{
    setObjectName(QStringLiteral("PanelTable"));
    SetText(this, "headers", [this] {
        // The labels have to be set before the tooltips: they create the header items, and
        // horizontalHeaderItem returns null for a column that has none.
        setHorizontalHeaderLabels({tr("Rozpětí úseku"), tr("Hloubka na konci úseku"),
                                   tr("Úkos náběžné hrany úseku")});
        // What each column holds, said whole where the header is short.
        const char* const explained[] = {
            QT_TR_NOOP("Rozpětí úseku na jedné polovině plochy, od jeho vnitřní hloubky k vnější, mm"),
            QT_TR_NOOP("Hloubka na vnějším konci úseku, mm"),
            QT_TR_NOOP("Úkos náběžné hrany úseku: o kolik leží náběžná hrana jeho vnějšího konce za náběžnou hranou "
                       "vnitřního, mm; záporný, leží-li před ní"),
        };
        for (int column = 0; column < 3; ++column) horizontalHeaderItem(column)->setToolTip(tr(explained[column]));
    });
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    horizontalHeader()->setHighlightSections(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                    | QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    // Tab walks through the cells; focusNextPrevChild and closeEditor below let it out again at
    // both ends, so the keyboard is not caught in the table.
    setTabKeyNavigation(true);
    setWordWrap(false);
    SetText(this, TextRole::AccessibleName, TR_TEXT("Úseky plochy od kořene ke konci"));
    SetText(this, TextRole::AccessibleDescription, TR_TEXT("Insert přidá úsek, Delete odebere vybraný úsek, Enter otevře pole k úpravě."));
}

bool PanelTable::focusNextPrevChild(bool next)
{
    // Past the last cell (before the first one) Tab leaves the table
    // instead of going round it again.
    const QModelIndex current = currentIndex();
    // With 2 rows and 3 columns the last cell is row 1, column 2. Calling QWidget's version skips
    // the cell navigation of the view and moves the focus along the dialog's tab order; an empty
    // table or one without a current cell does the same.
    const bool last = current.row() == rowCount() - 1 && current.column() == columnCount() - 1;
    const bool first = current.row() == 0 && current.column() == 0;
    if (rowCount() == 0 || !current.isValid() || (next && last) || (!next && first))
        return QWidget::focusNextPrevChild(next);
    return QTableWidget::focusNextPrevChild(next);
}

void PanelTable::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // Tab in the last cell's editor (Shift+Tab in the first's) takes the
    // text and goes on to the next control, as Tab past the cells does.
    const QModelIndex current = currentIndex();
    const bool last = current.row() == rowCount() - 1 && current.column() == columnCount() - 1;
    const bool first = current.row() == 0 && current.column() == 0;
    if ((hint == QAbstractItemDelegate::EditNextItem && last) || (hint == QAbstractItemDelegate::EditPreviousItem && first)) {
        // NoHint closes the editor without opening another one; with the hint passed on, the view
        // would go round to the cell at the other end. The delegate commits before it asks for the
        // close, so the text has already been through setModelData.
        QTableWidget::closeEditor(editor, QAbstractItemDelegate::NoHint);
        QWidget::focusNextPrevChild(hint == QAbstractItemDelegate::EditNextItem);
        return;
    }
    QTableWidget::closeEditor(editor, hint);
}

void PanelTable::keyPressEvent(QKeyEvent* event)
{
    // Ctrl+Tab and Ctrl+Page Up/Down go to the surfaces' tabs, not to a cell.
    if (event->modifiers() & Qt::ControlModifier) {
        switch (event->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            // An ignored key event goes on to the parent widget, and so towards the tab widget;
            // accepting it here would stop it.
            event->ignore();
            return;
        default: break;
        }
    }
    // Keys of the numeric keypad carry KeypadModifier, so its Insert, Delete and Enter are let in
    // too. With Shift, Alt or another modifier the key goes to the base class.
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        switch (event->key()) {
        case Qt::Key_Insert:
            emit AddRequested();
            event->accept();
            return;
        case Qt::Key_Delete:
            emit RemoveRequested();
            event->accept();
            return;
        case Qt::Key_Enter:
        case Qt::Key_Return:
            // Without a current cell there is nothing to open, and with an editor already open
            // Enter must not start a second edit; both cases fall through to the base class.
            if (currentIndex().isValid() && state() != QAbstractItemView::EditingState) {
                edit(currentIndex());
                event->accept();
                return;
            }
            break;
        default: break;
        }
    }
    QTableWidget::keyPressEvent(event);
}

// ---- the plan view ----

namespace {

bool Finite(const QRectF& r)
{
    // Every edge is tested because a NaN makes any comparison false, so a check such as width() <=
    // 0 would let it pass.
    return std::isfinite(r.left()) && std::isfinite(r.top()) && std::isfinite(r.right()) && std::isfinite(r.bottom());
}

constexpr double kPlanMargin = 12;
// Below the plan: the scale bar and its length.
constexpr double kScaleBarRoom = 18;

// A round length for the scale bar: 1, 2 or 5 times a power of ten, at most
// a third of the span.
double ScaleBarLength(double span)
{
    // For a span of 1200 a third is 400, whose power of ten is 100; five times that is too long,
    // twice fits, and the bar is 200. For 1800 the third is 600 and the bar is 500. The larger
    // step must be tried first, or 5 would never be chosen.
    double length = std::pow(10.0, std::floor(std::log10(span / 3)));
    for (double step : {5.0, 2.0})
        if (length * step <= span / 3) return length * step;
    return length;
}

}  // namespace

SurfacePlanView::SurfacePlanView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PlanView"));
    setMinimumSize(240, 160);
    SetText(this, TextRole::AccessibleName, TR_TEXT("Půdorys plochy"));
    SetText(this, TextRole::AccessibleDescription, TR_TEXT("Obě poloviny plochy v měřítku, s hranicemi úseků a střední aerodynamickou tětivou."));
}

void SurfacePlanView::SetSurface(std::optional<TSurface> surface, std::optional<TSurfaceGeometry> geometry)
{
    // The old shape goes first, so a missing or empty surface leaves the outline empty, which
    // Transform takes as nothing to draw.
    outline_.clear();
    joints_.clear();
    if (surface && !surface->Sections.empty()) {
        try {
            // The surface as the drawing draws it, its own root at the datum.
            drawing::DrawnSurface drawn;
            drawn.dims = surface->Outline();
            drawn.joints = SurfaceJoints(*surface);
            const std::vector<QPointF> corners = drawn.Outline();
            outline_ = QPolygonF(corners.begin(), corners.end());
            // Only the inner joints become lines, since the root and the tip are not borders
            // between panels. With four joints i takes 1 and 2, and both halves of the surface
            // together get four lines. Writing i + 1 < size also holds for an empty list, where
            // size - 1 would wrap round.
            for (std::size_t i = 1; i + 1 < drawn.joints.size(); ++i) {
                const TSectionJoint& j = drawn.joints[i];
                for (double side : {1.0, -1.0})
                    joints_.emplace_back(QPointF(side * j.Station, j.LeadingEdge),
                                         QPointF(side * j.Station, j.LeadingEdge + j.Chord));
            }
        } catch (const std::exception&) {
            // Too large to place: nothing is drawn.
            surface.reset();
            outline_.clear();
            joints_.clear();
        }
    }
    surface_ = std::move(surface);
    // This tests surface_ and not surface, because a moved-from optional still counts as holding a
    // value. A geometry is dropped when its surface could not be placed.
    geometry_ = surface_ ? geometry : std::nullopt;
    update();
}

// Maps the surface's coordinates to pixels, centred and with one scale for both directions. The
// identity stands for "nothing can be drawn": no surface, an empty or infinite outline, or a
// widget too small for its margins. paintEvent relies on that.
QTransform SurfacePlanView::Transform() const
{
    if (!surface_ || outline_.isEmpty()) return {};
    const QRectF b = outline_.boundingRect();
    const double w = width() - 2 * kPlanMargin, h = height() - 2 * kPlanMargin - kScaleBarRoom;
    if (!Finite(b) || b.width() <= 0 || b.height() <= 0 || w <= 0 || h <= 0) return {};
    // The tighter direction decides, so the proportions are kept. An outline 1200 by 200 in a
    // widget 324 by 202 has 300 by 160 pixels of room; the ratios are 0.25 and 0.8, and the scale
    // is 0.25.
    const double scale = std::min(w / b.width(), h / b.height());
    if (!std::isfinite(scale) || scale <= 0) return {};
    QTransform t;
    // The steps act on a point in reverse order of the calls: first the outline's centre is moved
    // to the origin, then it is scaled, then it is moved to the middle of the area above the scale
    // bar.
    t.translate(width() / 2.0, (height() - kScaleBarRoom) / 2.0);
    t.scale(scale, scale);
    t.translate(-b.center().x(), -b.center().y());
    return t;
}

void SurfacePlanView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const drawing::DrawingColours c = drawing::DrawingColours::FromPalette(palette());
    p.fillRect(rect(), c.background);
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    const QTransform t = Transform();
    // The background and the frame are painted before this return, so a plan without a surface is
    // still a framed box.
    if (t.isIdentity()) return;
    const QRectF bounds = outline_.boundingRect();
    p.setRenderHint(QPainter::Antialiasing, true);
    // In pixels, so that the lines keep their width at any scale.
    p.setPen(QPen(c.ink, 1.5));
    p.setBrush(c.surfaceFill);
    p.drawPolygon(t.map(outline_));
    p.setPen(QPen(c.construction, 1, Qt::DashLine));
    for (const QLineF& joint : joints_) p.drawLine(t.map(joint));
    p.setPen(QPen(c.construction, 1, Qt::DashDotLine));
    // The axis of the surface at x = 0. Its overhang of 5 is added before the mapping, so it is in
    // the surface's units and shrinks with the plan.
    p.drawLine(t.map(QLineF(0, bounds.top() - 5, 0, bounds.bottom() + 5)));
    // The scale: a bar of a round length under the plan's left end.
    const double bar = ScaleBarLength(bounds.width());
    if (std::isfinite(bar) && bar > 0) {
        const double y = height() - kPlanMargin + 2, x0 = t.map(QPointF(bounds.left(), 0)).x();
        // The transform has no rotation, so m11 is the plain horizontal scale: a bar of 200 at a
        // scale of 0.25 is 50 pixels long.
        const double x1 = x0 + bar * t.m11();
        p.setPen(QPen(c.ink, 1));
        p.drawLine(QLineF(x0, y, x1, y));
        p.drawLine(QLineF(x0, y - 3, x0, y + 3));
        p.drawLine(QLineF(x1, y - 3, x1, y + 3));
        const QString label = QString::fromStdString(NumberToText(bar, DecimalSeparator().toStdString())) + tr(" mm");
        const QFontMetrics metrics(font());
        p.drawText(QPointF(x1 + 6, y + metrics.ascent() / 2.0 - 1), label);
    }
    // A surface may come without a geometry, as when Preview shows only the inner panels; the
    // outline then stands without its mean chord.
    if (!geometry_) return;
    const TSurfaceGeometry& g = *geometry_;
    p.setPen(QPen(c.mac, 2));
    p.setBrush(Qt::NoBrush);
    // The mean chord is drawn at the same station on both halves.
    for (double x : {g.MacStation, -g.MacStation}) {
        const QPointF le = t.map(QPointF(x, g.MacLe)), te = t.map(QPointF(x, g.MacLe + g.Mac));
        p.drawLine(le, te);
        // The end ticks are offset after the mapping, so they stay 4 pixels to either side at any
        // scale.
        p.drawLine(le - QPointF(4, 0), le + QPointF(4, 0));
        p.drawLine(te - QPointF(4, 0), te + QPointF(4, 0));
        // QuarterPoint is a position along the same axis as MacLe, not a distance from it, so
        // nothing is added to it.
        p.drawEllipse(t.map(QPointF(x, g.QuarterPoint)), 3, 3);
    }
}

// ---- a surface's tab ----

SurfacePanelsTab::SurfacePanelsTab(CalculatorWindow* window, TSurfaceRole role, QWidget* parent)
    : QWidget(parent), window_(window), role_(role)
{
    setObjectName(TabName(role));

    auto* rootLabel = WithText(new QLabel(this), TR_TEXT("Hloubka u &kořene:"));
    RootChord = new QLineEdit(this);
    RootChord->setObjectName(QStringLiteral("RootChord"));
    RootChord->setMaximumWidth(90);
    KeyFilter::Install(RootChord, FieldKind::Number);
    SetText(RootChord, TextRole::AccessibleName, TR_TEXT("Hloubka u kořene, mm"));
    SetText(RootChord, TextRole::ToolTip, TR_TEXT("Hloubka u kořene, mm"));
    rootLabel->setBuddy(RootChord);
    auto* rootRow = new QHBoxLayout;
    rootRow->addWidget(rootLabel);
    rootRow->addWidget(RootChord);
    rootRow->addWidget(new QLabel(QStringLiteral("mm"), this));
    rootRow->addStretch(1);

    auto* tableLabel = WithText(new QLabel(this), TR_TEXT("Ú&seky od kořene ke konci (rozměry v mm):"));
    // Room above the line for the accent of its "Ú".
    tableLabel->setContentsMargins(0, 3, 0, 0);
    Table = new PanelTable(this);
    SetText(Table, TextRole::AccessibleName, [role] { return tr("Úseky: ") + RoleName(role, false); });
    tableLabel->setBuddy(Table);
    // setItemDelegate does not take ownership, so the table is made the parent and deletes the
    // delegate with itself.
    Delegate = new PanelFieldDelegate(Table);
    Table->setItemDelegate(Delegate);

    AddButton = Button(QStringLiteral("AddPanel"), TR_TEXT("&Přidat úsek"), this);
    RemoveButton = Button(QStringLiteral("RemovePanel"), TR_TEXT("&Odebrat úsek"), this);
    UpButton = Button(QStringLiteral("MovePanelUp"), TR_TEXT("Posunout &nahoru"), this);
    DownButton = Button(QStringLiteral("MovePanelDown"), TR_TEXT("Posunout &dolů"), this);
    SetText(AddButton, TextRole::AccessibleDescription, TR_TEXT("Přidá úsek za vybraný (klávesa Insert)."));
    SetText(RemoveButton, TextRole::AccessibleDescription, TR_TEXT("Odebere vybraný úsek (klávesa Delete)."));
    SetText(UpButton, TextRole::AccessibleDescription, TR_TEXT("Posune vybraný úsek blíž ke kořeni."));
    SetText(DownButton, TextRole::AccessibleDescription, TR_TEXT("Posune vybraný úsek dál od kořene."));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {AddButton, RemoveButton, UpButton, DownButton}) buttons->addWidget(b);
    buttons->addStretch(1);

    Message = new StatusWarning(this);
    Message->setObjectName(QStringLiteral("PanelMessage"));
    Message->setContentsMargins(0, 3, 0, 0);

    auto* left = new QVBoxLayout;
    left->addLayout(rootRow);
    left->addWidget(tableLabel);
    left->addWidget(Table, 1);
    left->addLayout(buttons);
    left->addWidget(Message);

    Plan = new SurfacePlanView(this);
    const auto value = [this](const char* objectName) {
        auto* label = new QLabel(this);
        label->setObjectName(QString::fromUtf8(objectName));
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // A pixel before the text: the dash of a missing figure reaches
        // left of where its line starts.
        label->setContentsMargins(1, 0, 0, 0);
        return label;
    };
    Area = value("SurfaceArea");
    Span = value("SurfaceSpan");
    Mac = value("SurfaceMac");
    MacStation = value("SurfaceMacStation");
    MacLe = value("SurfaceMacLe");
    auto* figures = new QFormLayout;
    const auto figure = [this, figures](const TrText& caption, QLabel* value) {
        auto* label = WithText(new QLabel(this), caption);
        label->setBuddy(value);
        figures->addRow(label, value);
    };
    figure(TR_TEXT("Plocha:"), Area);
    figure(TR_TEXT("Rozpětí:"), Span);
    figure(TR_TEXT("Hloubka SAT (bSAT):"), Mac);
    figure(TR_TEXT("Poloha SAT od osy:"), MacStation);
    figure(TR_TEXT("Náběžná hrana SAT za kořenem:"), MacLe);
    auto* right = new QVBoxLayout;
    right->addWidget(Plan, 1);
    right->addLayout(figures);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 3);
    layout->addLayout(right, 2);

    // This chain decides where Tab lands on leaving the table: on AddButton past the last cell,
    // and back on RootChord before the first.
    setTabOrder(RootChord, Table);
    setTabOrder(Table, AddButton);
    setTabOrder(AddButton, RemoveButton);
    setTabOrder(RemoveButton, UpButton);
    setTabOrder(UpButton, DownButton);

    // Load must come after the widgets are made, since it calls Preview and UpdateButtons, which
    // write to the labels, the plan and the buttons. It comes before the connections, so the first
    // filling sends no signals to the tab.
    Load();

    // The root chord is applied with each keystroke, unlike a cell, which reaches Apply once its
    // editor commits.
    connect(RootChord, &QLineEdit::textChanged, this, [this] { Guarded([this] { Apply(); }); });
    // itemChanged is raised for cells written by code as well as by the user, which is why Apply
    // looks at loading_.
    connect(Table, &QTableWidget::itemChanged, this, [this] { Guarded([this] { Apply(); }); });
    connect(Table, &QTableWidget::currentCellChanged, this, [this] { UpdateButtons(); });
    connect(Delegate, &PanelFieldDelegate::Typed, this, [this] { Guarded([this] { Preview(); }); });
    connect(Delegate, &PanelFieldDelegate::Refused, this, [this](const QModelIndex& index, const QString& message) {
        Refuse(message);
        // Back into the cell, to type the span again.
        QTimer::singleShot(0, Table, [table = Table, index = QPersistentModelIndex(index)] {
            if (!index.isValid()) return;
            table->setCurrentIndex(index);
            table->edit(index);
        });
    });
    connect(Table, &PanelTable::AddRequested, this, [this] { Guarded([this] { AddPanel(); }); });
    connect(Table, &PanelTable::RemoveRequested, this, [this] { Guarded([this] { RemovePanel(); }); });
    connect(AddButton, &QPushButton::clicked, this, [this] { Guarded([this] { AddPanel(); }); });
    connect(RemoveButton, &QPushButton::clicked, this, [this] { Guarded([this] { RemovePanel(); }); });
    // Row 0 is the panel at the root, so -1 moves a panel inwards and 1 outwards.
    connect(UpButton, &QPushButton::clicked, this, [this] { Guarded([this] { MovePanel(-1); }); });
    connect(DownButton, &QPushButton::clicked, this, [this] { Guarded([this] { MovePanel(1); }); });
}

void SurfacePanelsTab::SetRow(int row, const model::PanelTexts& panel)
{
    // The order must match kSpanColumn, kTipColumn and kOffsetColumn, by which Texts reads the
    // cells back. Placing an item can raise itemChanged, so callers set loading_ around this
    // method.
    const std::string* texts[] = {&panel.span, &panel.tip, &panel.offset};
    for (int column = 0; column < 3; ++column) {
        auto* item = new QTableWidgetItem(Local(*texts[column]));
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Table->setItem(row, column, item);
    }
}

void SurfacePanelsTab::Load()
{
    loading_ = true;
    const model::SurfaceTexts surface = SurfacePanels::Of(window_)->Surface(role_);
    RootChord->setText(Local(surface.root));
    Table->setRowCount(int(surface.panels.size()));
    for (std::size_t i = 0; i < surface.panels.size(); ++i) SetRow(int(i), surface.panels[i]);
    if (Table->rowCount() > 0) Table->setCurrentCell(0, 0);
    // The starting point for Apply's comparison is read back from the widgets rather than taken
    // from the surface, so both sides have been through the same conversion and a mere reload is
    // not seen as a change.
    applied_ = Texts();
    loading_ = false;
    Preview();
    UpdateButtons();
}

// Reads the widgets into the model's form. With typing set, the text of an open editor replaces
// that of its cell: if the cell holds 300 and the editor reads 35, Texts() gives 300 and
// Texts(true) gives 35. Apply takes the first, Preview the second.
model::SurfaceTexts SurfacePanelsTab::Texts(bool typing) const
{
    model::SurfaceTexts surface;
    surface.root = Dot(RootChord->text());
    const auto text = [this](int row, int column) {
        // A cell may have no item yet, as in a row just inserted; it counts as an empty text.
        const QTableWidgetItem* item = Table->item(row, column);
        return item ? Dot(item->text()) : std::string();
    };
    for (int row = 0; row < Table->rowCount(); ++row)
        surface.panels.push_back({text(row, kSpanColumn), text(row, kTipColumn), text(row, kOffsetColumn)});
    const QModelIndex open = Delegate->OpenIndex();
    // The remembered index may be out of date, so it is used only with an editor still open and a
    // row that still exists.
    if (typing && Delegate->OpenEditor() && open.isValid() && open.row() < int(surface.panels.size())) {
        model::PanelTexts& panel = surface.panels[std::size_t(open.row())];
        std::string* field[] = {&panel.span, &panel.tip, &panel.offset};
        *field[open.column()] = Dot(Delegate->OpenEditor()->text());
    }
    return surface;
}

void SurfacePanelsTab::Apply()
{
    if (loading_) return;
    const model::SurfaceTexts texts = Texts();
    // Signals also come when nothing differs, and SetSurface counts as an edit of the window, so
    // equal texts are not sent again. applied_ is set before the call, so an Apply started from
    // within it with the same texts sends nothing.
    if (texts != applied_) {
        applied_ = texts;
        // A real change makes an earlier refusal out of date, so its message is cleared.
        Message->SetWarning(QString());
        SurfacePanels::Of(window_)->SetSurface(role_, texts);
    }
    Preview();
    UpdateButtons();
}

void SurfacePanelsTab::Preview()
{
    const model::SurfaceTexts texts = Texts(true);
    std::optional<TSurface> surface;
    std::optional<TSurfaceGeometry> geometry;
    try {
        // A failed conversion is normal while a number is half typed; it leaves dashes in the
        // figures and is not reported.
        surface = model::SurfaceOf(texts, ".");
        if (surface->Sections.empty()) surface.reset();
    } catch (const std::exception&) {
        surface.reset();
    }
    if (surface) {
        // The geometry may fail for a surface that converts well. The span and the plan are then
        // still shown, and the area and the mean chord become dashes.
        try {
            geometry = ComputeSurfaceGeometry(*surface);
        } catch (const std::exception&) {
            geometry.reset();
        }
    }
    const QString none = QStringLiteral("–");
    if (surface) {
        double span = 0;
        for (const TSection& s : surface->Sections) span += s.Span;
        Span->setText(Figure(span, "mm"));
    } else {
        Span->setText(none);
    }
    Area->setText(geometry ? Figure(geometry->AreaDm2, "dm²") : none);
    Mac->setText(geometry ? Figure(geometry->Mac, "mm") : none);
    MacStation->setText(geometry ? Figure(geometry->MacStation, "mm") : none);
    MacLe->setText(geometry ? Figure(geometry->MacLe, "mm") : none);
    // While a panel is being entered, the plan keeps the panels before it
    // (without a mean chord: the surface is not whole).
    model::SurfaceTexts before = texts;
    // Panels are dropped from the tip until the rest converts, down to one. With three panels and
    // the second one unfinished, three and then two fail, and the plan shows the first alone. The
    // figures were written before this loop, so they keep their dashes.
    while (!surface && before.panels.size() > 1) {
        before.panels.pop_back();
        try {
            surface = model::SurfaceOf(before, ".");
        } catch (const std::exception&) {
            surface.reset();
        }
    }
    Plan->SetSurface(surface, geometry);
}

// The warning stays under the table until an Apply with changed texts clears it or another refusal
// replaces it.
void SurfacePanelsTab::Refuse(const TrText& message)
{
    SetText(Message, "warning", [warning = Message, message] { warning->SetWarning(message()); });
    QApplication::beep();
}

void SurfacePanelsTab::UpdateButtons()
{
    // The row is -1 without a current cell, which disables both buttons. Of three rows, the first
    // can only go down and the last only up. Adding and removing stay enabled at their limits and
    // answer with a message instead.
    const int row = Table->currentRow();
    UpButton->setEnabled(row > 0);
    DownButton->setEnabled(row >= 0 && row < Table->rowCount() - 1);
}

void SurfacePanelsTab::AddPanel()
{
    if (Table->rowCount() >= int(model::kMaxPanels)) {
        Refuse(TR_TEXT_IN("lumavek::ui::SurfacePanelsDialog", kTooManyPanels));
        return;
    }
    // The new panel goes after the selected one: with row 0 current it becomes row 1. Without a
    // current cell it goes to the end.
    const int row = Table->currentRow() < 0 ? Table->rowCount() : Table->currentRow() + 1;
    // Cells are filled one by one, and without loading_ a signal from the first would apply a row
    // that is not complete. Apply is called once below, when the row stands.
    loading_ = true;
    Table->insertRow(row);
    SetRow(row, {});
    loading_ = false;
    Table->setCurrentCell(row, kSpanColumn);
    Apply();
    Table->setFocus();
    // The editor is opened last, once the row is applied and the table has the focus, so the span
    // can be typed straight away.
    Table->edit(Table->model()->index(row, kSpanColumn));
}

void SurfacePanelsTab::RemovePanel()
{
    if (Table->rowCount() <= 1) {
        Refuse(TR_TEXT_IN("lumavek::ui::SurfacePanelsDialog", kNoPanelLeft));
        return;
    }
    // Without a current cell the panel at the tip is removed. Row and column are read before the
    // removal, which may itself move the current cell.
    const int row = Table->currentRow() < 0 ? Table->rowCount() - 1 : Table->currentRow();
    const int column = std::max(0, Table->currentColumn());
    loading_ = true;
    Table->removeRow(row);
    loading_ = false;
    // The selection stays at the same place or steps back at the end: after row 2 of three is
    // removed, min(2, 1) selects row 1.
    Table->setCurrentCell(std::min(row, Table->rowCount() - 1), column);
    Apply();
}

void SurfacePanelsTab::MovePanel(int by)
{
    const int row = Table->currentRow(), target = row + by;
    // The row needs its own test: without a current cell it is -1, and a move by 1 would give the
    // valid-looking target 0.
    if (row < 0 || target < 0 || target >= Table->rowCount()) return;
    model::SurfaceTexts texts = Texts();
    // Span, tip chord and offset move together, while the root chord stays. As a panel starts from
    // the chord where the one before it ends, its shape may change: a root of 200 with tips 150
    // and 100 runs 200, 100, 150 after the swap.
    std::swap(texts.panels[std::size_t(row)], texts.panels[std::size_t(target)]);
    const int column = std::max(0, Table->currentColumn());
    loading_ = true;
    SetRow(row, texts.panels[std::size_t(row)]);
    SetRow(target, texts.panels[std::size_t(target)]);
    loading_ = false;
    // The selection goes with the panel, so pressing the button again moves the same panel on.
    Table->setCurrentCell(target, column);
    Apply();
}

// ---- the dialog ----

SurfacePanelsDialog::SurfacePanelsDialog(CalculatorWindow* window) : QDialog(window)
{
    setObjectName(QStringLiteral("SurfacePanelsDialog"));
    SetText(this, TextRole::WindowTitle, TR_TEXT("Úseky ploch"));
    auto* layout = new QVBoxLayout(this);
    auto* note = WithText(new QLabel(this),
                          TR_TEXT("Zadejte každou plochu od kořene ke konci jako úseky (lichoběžníky) jedné poloviny. "
                                  "Úkos náběžné hrany úseku je záporný, leží-li konec jeho náběžné hrany před začátkem. "
                                  "Plocha z jednoho úseku je ta, kterou zadávají pole okna."));
    note->setObjectName(QStringLiteral("PanelsNote"));
    note->setWordWrap(true);
    // Room above the first line for the accent of its "Ú".
    note->setContentsMargins(0, 3, 0, 0);
    layout->addWidget(note);
    Tabs = new QTabWidget(this);
    Tabs->setObjectName(QStringLiteral("SurfaceTabs"));
    for (const TLayoutSurface& s : LayoutDescription(window->Layout()).Surfaces) {
        auto* tab = new SurfacePanelsTab(window, s.Role, Tabs);
        Tabs->addTab(tab, QString());
        // The tab is looked up by its widget whenever the text is set, so no index has to be kept.
        // This must follow addTab, as indexOf gives -1 for a widget that is not in the tabs.
        SetText(tab, "tabText", [tabs = Tabs, tab, role = s.Role] { tabs->setTabText(tabs->indexOf(tab), RoleName(role, true)); });
        tabs_.push_back(tab);
    }
    layout->addWidget(Tabs, 1);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    CloseButton = Button(QStringLiteral("CloseButton"), TR_TEXT("&Zavřít"), this);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);
    row->addWidget(CloseButton);
    layout->addLayout(row);
    resize(860, 440);
    // Typing starts in the first surface's panels, not on the tabs.
    if (!tabs_.empty()) tabs_.front()->Table->setFocus();
}

void SurfacePanelsDialog::RetranslateTexts()
{
    ApplyTexts(this);
    TextsRetranslated(this);
}

void SurfacePanelsDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) Guarded([this] { RetranslateTexts(); });
}

SurfacePanelsTab* SurfacePanelsDialog::Tab(TSurfaceRole role) const
{
    // Null for a role the window's layout does not have, so callers must check the result.
    for (SurfacePanelsTab* tab : tabs_)
        if (tab->Role() == role) return tab;
    return nullptr;
}

void SurfacePanelsDialog::Open(CalculatorWindow* window)
{
    SurfacePanelsDialog dialog(window);
    // The result is not used: changes are in the window already, so leaving with Escape takes none
    // of them back, just as the Close button does not.
    dialog.exec();
}

void SurfacePanelsDialog::Register()
{
    // The action made here keeps the window's pointer until it is triggered, so the window has to
    // outlive the menu.
    RegisterModelMenuEntries("surfacePanels", [](QMenu* menu, CalculatorWindow* window) {
        // Entering the model, apart from what is made of it.
        menu->addSeparator();
        // UnknownKey stands for no standard shortcut; the entry is reached through the menu and
        // its mnemonic.
        AddMenuAction(menu, "ActionSurfacePanels", TR_TEXT("Ú&seky ploch…"), QKeySequence::UnknownKey,
                      [window] { Open(window); });
    });
}

}  // namespace lumavek::ui

#include "moc_surface_panels_dialog.cpp"
