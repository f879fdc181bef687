#pragma once
// What a calculator window remembers of its calculations for the windows
// that show them (details, balance check, drawing): the last successful
// calculation, whether the entry texts still are those it was made from,
// the margin band and the balance checks.

#include <QObject>
#include <QString>
#include <functional>
#include <vector>

#include "calc/details.h"
#include "model/model.h"

class QWidget;

namespace lumavek::ui {

// The details of a calculation for a margin band.
using DetailsSource = std::function<TDetails(const TMarginBand&)>;

// The record of one calculator window: its last successful calculation,
// whether the entry texts still are those it was made from, the margin band
// and the balance checks made since it opened (appended, never changed). A
// child of the window.
class CalculationRecord : public QObject {
    Q_OBJECT
public:
    // The window's record, made on first use.
    static CalculationRecord* Of(QWidget* calculatorWindow);

    // A successful calculation (announced as Calculated), or none: the one
    // before is forgotten (announced as Stale when there was one).
    void SetLast(DetailsSource source);
    bool HasResult() const { return static_cast<bool>(source_); }
    // The entry texts have changed since the last successful calculation;
    // the next successful one ends it.
    bool IsStale() const { return stale_; }
    void MarkStale();
    // The details of the last calculation with the current band; throws the
    // calculation's failure (there is none after a successful one).
    TDetails Details() const;

    TMarginBand Band() const { return band_; }
    void SetBand(const TMarginBand& band);

    const std::vector<model::BalanceEntry>& Balance() const { return balance_; }
    void SetBalance(std::vector<model::BalanceEntry> entries);  // from an opened model file
    void AppendBalance(const model::BalanceEntry& entry);
    // Removes the check at index (the oldest first); a change of the model.
    void RemoveBalance(std::size_t index);

signals:
    void Changed();                                           // a new calculation or band
    void Calculated();                                        // a successful calculation
    void Stale();                                             // the texts left the last one
    void BalanceAppended(const lumavek::model::BalanceEntry& entry);  // to be kept in the model

private:
    using QObject::QObject;
    DetailsSource source_;
    bool stale_ = false;
    TMarginBand band_ = kDefaultMarginBand;
    std::vector<model::BalanceEntry> balance_;
};

// Remembers a successful calculation of the window.
void RememberCalculation(QWidget* calculatorWindow, DetailsSource source);

}  // namespace lumavek::ui
