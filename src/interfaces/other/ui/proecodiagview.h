#pragma once
// CProEcoDiagView: the window of the problems the ProEco export check
// found: number, message, lesson and element of each (the category column
// stays hidden), in the column order of "DiagColOrder" in section "ProEco".

#include <memory>

#include "planning/ui/diagview.h"

class CProEcoDiagView final : public CDiagView {
    Q_OBJECT
public:
    // The key of its window.
    static constexpr int kSchluessel = 28773;

    explicit CProEcoDiagView(std::unique_ptr<CDiagItemList> liste = nullptr, QWidget* parent = nullptr);

    void BeforeFill() override;
};

// Opens the window for the entries; it owns them afterwards.
void ProEcoDiagOeffnen(std::unique_ptr<CDiagItemList>& liste);
