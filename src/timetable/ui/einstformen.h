#pragma once
// The control form of an editor kind, as the field editor window makes its
// upper pane: kind 1 CUebwForm01, 2 CUebSForm01, 4 and 8 CUebWochForm, 16
// CUebNamForm, 32 CStufenForm, 64 CEinzelUebForm.

#include <memory>

class CEinstFormBasis;
class QWidget;

// The form of the kind; null for any other kind.
std::unique_ptr<CEinstFormBasis> NeueEinstForm(int editorArt, QWidget* parent = nullptr);
