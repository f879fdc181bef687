/*
 * Finds or makes the record of a window and keeps in it the source of the last calculation's
 * details, the margin band and the balance checks. Members are set before a signal goes out, so a
 * slot reads the new state. SetBalance replaces the checks without a signal.
 */
#include "ui/calculation_record.h"

#include <QWidget>

namespace lumavek::ui {

namespace {

const char* const kRecordName = "calculationRecord";

}  // namespace

CalculationRecord* CalculationRecord::Of(QWidget* window)
{
    if (auto* record = window->findChild<CalculationRecord*>(QLatin1String(kRecordName), Qt::FindDirectChildrenOnly))
        return record;
    auto* record = new CalculationRecord(window);
    record->setObjectName(QLatin1String(kRecordName));
    return record;
}

void CalculationRecord::SetLast(DetailsSource source)
{
    const bool forgotten = source_ && !source;
    source_ = std::move(source);
    stale_ = false;
    emit Changed();
    if (source_) emit Calculated();
    else if (forgotten) emit Stale();
}

void CalculationRecord::MarkStale()
{
    // Three edits in a row give one Stale signal from here; SetLast has to reset stale_ before the
    // next.
    if (!source_ || stale_) return;
    stale_ = true;
    emit Stale();
}

// Ask HasResult() first: calling an empty source_ throws std::bad_function_call.
TDetails CalculationRecord::Details() const { return source_(band_); }

void CalculationRecord::SetBand(const TMarginBand& band)
{
    band_ = band;
    emit Changed();
}

void CalculationRecord::SetBalance(std::vector<model::BalanceEntry> entries) { balance_ = std::move(entries); }

void CalculationRecord::RemoveBalance(std::size_t index)
{
    if (index >= balance_.size()) return;
    balance_.erase(balance_.begin() + static_cast<std::ptrdiff_t>(index));
    emit Changed();
}

void CalculationRecord::AppendBalance(const model::BalanceEntry& entry)
{
    balance_.push_back(entry);
    emit BalanceAppended(entry);
}

void RememberCalculation(QWidget* window, DetailsSource source) { CalculationRecord::Of(window)->SetLast(std::move(source)); }

}  // namespace lumavek::ui

#include "moc_calculation_record.cpp"
