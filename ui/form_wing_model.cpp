// The flying-wing window's part of a model file.

#include "form_wing.h"

namespace lumavek::ui {

void TFormWing::ShowHelp() { ButtonInfoClick(); }

void TFormWing::AddToModel(model::Model&) const {}

void TFormWing::ModelShown(const model::Model&) {}

void TFormWing::ClearForModel()
{
    Button5Click();
    CalculatorWindow::ClearForModel();
}

}  // namespace lumavek::ui
