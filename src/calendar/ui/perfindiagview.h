#pragma once
// CPerFinDiagView: the list of course choices the period planning's checks
// could not serve: number, student and the choice's alternatives.

#include <memory>

#include "planning/ui/diagview.h"

class CPerFinDiagView final : public CDiagView {
    Q_OBJECT
public:
    explicit CPerFinDiagView(std::unique_ptr<CDiagItemList> liste = nullptr, QWidget* parent = nullptr);

    void FillGrid() override;
};

// Registers the opener of this list for the period planning's checks.
void PerFinDiagAnmelden();
