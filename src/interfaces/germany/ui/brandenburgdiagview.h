#pragma once
// CBrandenburgDiagView: the window of the faults the Brandenburg statistics
// export found: number, category, message, lesson and element of each, in
// the column order of "DiagColOrder" in section "Brandenburg".

#include <memory>

#include "planning/ui/diagview.h"

class CBrandenburgDiagView final : public CDiagView {
    Q_OBJECT
public:
    explicit CBrandenburgDiagView(std::unique_ptr<CDiagItemList> liste = nullptr, QWidget* parent = nullptr);
};

// Registers the window (key 25202) that an export with faults opens.
void BrandenburgDiagAnmelden();
