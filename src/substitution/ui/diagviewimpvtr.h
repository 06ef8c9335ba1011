#pragma once
// CDiagViewImpVtr: the diagnosis of an import of substitution data: for
// each absence that was not imported because it overlaps one held, the
// kind and problem, the absence's (or event's) number, the element and the
// first day.

#include <memory>

#include "planning/ui/diagview.h"

class CDiagViewImpVtr final : public CDiagView {
    Q_OBJECT
public:
    explicit CDiagViewImpVtr(std::unique_ptr<CDiagItemList> liste = nullptr, QWidget* parent = nullptr);

    // Headings of columns 3 to 5 and their texts of one entry.
    void BeforeFill() override;
    void FillRow(int zeile, CDiagItem& eintrag) override;
};

// Registers the window (key 30313) that an import with a conflict opens.
void VtrImportDiagAnmelden();
