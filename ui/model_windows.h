#pragma once
// The windows of Lumavek's "Model" menu: the program registers them once at
// start, before its first calculator window opens.

namespace lumavek::ui {

// "Podrobnosti…", "Kontrola vyvážení…", "Výkres a šablona…" and, after a
// separator, "Úseky ploch…", in this order; calling it again changes nothing.
void RegisterModelWindows();

}  // namespace lumavek::ui
