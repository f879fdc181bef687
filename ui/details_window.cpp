/*
 * Shows the calculation record of a calculator window as a page of monospaced HTML and keeps that
 * page in step with it. Refresh alone fills the view: the constructor calls it once, then each
 * signal of the record and each language change calls it again. It leaves the plain text in text_,
 * which the copy button takes, and makes the HTML from the same details. The two boxes of the band
 * write into the record and don't redraw the page themselves, so control runs from box to record
 * to Refresh. The dialog runs modally on the stack of OpenDetailsWindow.
 */
#include "ui/details_window.h"

#include <QCoreApplication>
#include <QApplication>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <cmath>
#include <exception>

#include "ui/calculator_window.h"
#include "ui/model_files.h"
#include "ui/model_menu.h"
#include "ui/platform.h"

namespace lumavek::ui {

namespace {

// Kept in Czech and merely marked for translation; Refresh translates it at each use, so a change
// of language reaches it. The context named here has to match the one given there.
const char* const kNoResult = QT_TRANSLATE_NOOP("lumavek::ui::DetailsWindow", "Podrobnosti ukazují poslední úspěšný výpočet okna. Nejdříve spočítejte polohu "
                              "těžiště tlačítkem „Výpočet“.");

// pre-wrap keeps the columns made of spaces, yet lets a long line break at the edge of the view.
const QString kHtmlStart = QStringLiteral("<pre style=\"font-family: monospace; white-space: pre-wrap;\">");
const QString kHtmlEnd = QStringLiteral("\n</pre>");  // after the text's last line feed

}  // namespace

// The lines come from the details in order, one line feed after each, so the page matches the
// copied text line for line.
QString DetailsHtml(const TDetails& details, const TFormat& format, const QPalette& palette)
{
    // The band's rows in the drawing's band green, faint over the page and
    // in the page's own text colour: marked, not looking selected.
    const QColor base = palette.color(QPalette::Base), green(40, 170, 60);
    // On a white page the share is 0.22: red 255 + (40 - 255) * 0.22 = 207.7, so 208, and likewise
    // green 236 and blue 212. A dark page takes more of the green.
    const double share = base.lightness() < 128 ? 0.35 : 0.22;
    const QColor tint(static_cast<int>(std::lround(base.red() + (green.red() - base.red()) * share)),
                      static_cast<int>(std::lround(base.green() + (green.green() - base.green()) * share)),
                      static_cast<int>(std::lround(base.blue() + (green.blue() - base.blue()) * share)));
    const QString band = tint.name(), ink = palette.color(QPalette::Text).name();
    QString html = kHtmlStart;
    for (const TDetailsLine& line : DetailsLines(details)) {
        // Escaped before it goes between the tags, so that a "<" or "&" in a line is shown and not
        // read as markup.
        const QString escaped = QString::fromStdString(DetailsLineText(line, format)).toHtmlEscaped();
        switch (line.Kind) {
        case TDetailsLine::TKind::RangeRowInBand:
            // One arg call with three texts fills all places in one pass: a "%1" inside the line
            // itself stays as it is. Chained calls would replace it.
            html += QStringLiteral("<span style=\"background-color: %1; color: %2;\">%3</span>\n")
                        .arg(band, ink, escaped);
            break;
        case TDetailsLine::TKind::Heading: html += QStringLiteral("<b>%1</b>\n").arg(escaped); break;
        default: html += escaped + QLatin1Char('\n'); break;
        }
    }
    return html + kHtmlEnd;
}

// An empty line stays a bare line feed, so "a", nothing, "b" gives two bold lines with a gap
// between them.
QString DetailsMessageHtml(const QString& message)
{
    QString html = kHtmlStart;
    for (const QString& line : message.split(QLatin1Char('\n')))
        html += line.isEmpty() ? QStringLiteral("\n") : QStringLiteral("<b>%1</b>\n").arg(line.toHtmlEscaped());
    return html + QStringLiteral("</pre>");
}

// The record has to exist: it is read below without a check.
DetailsWindow::DetailsWindow(QWidget* calculatorWindow)
    : QDialog(calculatorWindow), record_(CalculationRecord::Of(calculatorWindow))
{
    setObjectName(QStringLiteral("DetailsWindow"));
    SetText(this, TextRole::WindowTitle, TR_TEXT("Podrobnosti výpočtu"));
    auto* layout = new QVBoxLayout(this);
    View = new QTextBrowser(this);
    View->setObjectName(QStringLiteral("DetailsText"));
    SetText(View, TextRole::AccessibleName, TR_TEXT("Podrobnosti výpočtu"));
    layout->addWidget(View, 1);

    auto* bandRow = new QHBoxLayout;
    auto* bandLabel = WithText(new QLabel(this), TR_TEXT("Pásmo těžištní rezervy od"));
    BandLow = new QDoubleSpinBox(this);
    BandHigh = new QDoubleSpinBox(this);
    BandLow->setObjectName(QStringLiteral("BandLow"));
    BandHigh->setObjectName(QStringLiteral("BandHigh"));
    for (QDoubleSpinBox* box : {BandLow, BandHigh}) {
        box->setRange(0, 100);
        box->setDecimals(1);
        box->setSuffix(QStringLiteral(" %"));
    }
    SetText(BandLow, TextRole::AccessibleName, TR_TEXT("Dolní mez pásma těžištní rezervy"));
    SetText(BandHigh, TextRole::AccessibleName, TR_TEXT("Horní mez pásma těžištní rezervy"));
    // Filled before the signals are connected, so opening the window does not write the band back
    // into the record.
    BandLow->setValue(record_->Band().Low);
    BandHigh->setValue(record_->Band().High);
    bandLabel->setBuddy(BandLow);
    bandRow->addWidget(bandLabel);
    bandRow->addWidget(BandLow);
    bandRow->addWidget(WithText(new QLabel(this), TR_TEXT("do")));
    bandRow->addWidget(BandHigh);
    bandRow->addStretch(1);
    CopyButton = WithText(new QPushButton(this), TR_TEXT("Kopírovat"));
    CopyButton->setObjectName(QStringLiteral("CopyButton"));
    // Push buttons of a dialog are auto-default otherwise, and Enter in a band box would press one
    // of them.
    CopyButton->setAutoDefault(false);
    CloseButton = WithText(new QPushButton(this), TR_TEXT("Zavřít"));
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    CloseButton->setAutoDefault(false);
    bandRow->addWidget(CopyButton);
    bandRow->addWidget(CloseButton);
    layout->addLayout(bandRow);

    connect(CopyButton, &QPushButton::clicked, this, [this] { QApplication::clipboard()->setText(text_); });
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::close);
    connect(BandLow, &QDoubleSpinBox::valueChanged, this, [this] { BandEdited(); });
    connect(BandHigh, &QDoubleSpinBox::valueChanged, this, [this] { BandEdited(); });
    // With this dialog as context the connections end when it is destroyed, though the record
    // lives on.
    connect(record_, &CalculationRecord::Changed, this, [this] { Refresh(); });
    connect(record_, &CalculationRecord::Stale, this, [this] { Refresh(); });
    resize(760, 640);
    Refresh();
}

// Refresh has to run too: the page is composed text, not one of the texts set by ApplyTexts.
void DetailsWindow::RetranslateTexts()
{
    ApplyTexts(this);
    Refresh();
    TextsRetranslated(this);
}

void DetailsWindow::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) Guarded([this] { RetranslateTexts(); });
}

// Equal limits are refused as well: 5.0 and 5.0 leave the record's band as it was.
void DetailsWindow::BandEdited()
{
    // A band upside down is not taken; the boxes keep what the user typed.
    if (BandLow->value() < BandHigh->value()) record_->SetBand({BandLow->value(), BandHigh->value()});
}

// Three cases: no result, a stale one, a valid one. Only the valid one returns early with the
// details; the others, and a failure while writing them, reach the last line as a message with
// copying switched off.
void DetailsWindow::Refresh()
{
    if (!record_->HasResult()) {
        text_ = QCoreApplication::translate("lumavek::ui::DetailsWindow", kNoResult);
        CopyButton->setEnabled(false);
    } else if (record_->IsStale()) {
        // The last calculation's numbers belong to other texts than those
        // in the window: not shown, not copied.
        text_ = NotCalculated(kDetailsNotCalculated);
        CopyButton->setEnabled(false);
    } else {
        // DetailsHtml may throw after text_ was set and the button enabled; the catch sets both
        // again, so no half-finished state remains.
        try {
            const TDetails details = record_->Details();
            const TFormat format = WindowFormat();
            text_ = QString::fromStdString(DetailsText(details, format));
            CopyButton->setEnabled(true);
            View->setHtml(DetailsHtml(details, format, palette()));
            return;
        } catch (const std::exception& failure) {
            text_ = QString::fromUtf8(failure.what());
            CopyButton->setEnabled(false);
        }
    }
    View->setHtml(DetailsMessageHtml(text_));
}

void OpenDetailsWindow(QWidget* calculatorWindow)
{
    // exec returns when the dialog is closed, and the window is destroyed right after it.
    DetailsWindow window(calculatorWindow);
    window.exec();
}

void RegisterDetailsWindow()
{
    RegisterModelMenuEntries("details", [](QMenu* menu, CalculatorWindow* window) {
        AddMenuAction(menu, "ActionDetails", TR_TEXT_IN("lumavek::ui::DetailsWindow", "&Podrobnosti…"), QKeySequence::UnknownKey,
                      [window] { OpenDetailsWindow(window); });
    });
}

}  // namespace lumavek::ui
