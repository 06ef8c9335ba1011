#pragma once
// CMVStatDiagView: the window of the problems the MV lesson-unit export
// found: number, unit, lesson numbers, element and problem of each.

#include <memory>

#include "planning/ui/diagview.h"

class CMVStatDiagView final : public CDiagView {
    Q_OBJECT
public:
    explicit CMVStatDiagView(std::unique_ptr<CDiagItemList> liste = nullptr, QWidget* parent = nullptr);
    void FillGrid() override;
};

// Opens the window (key 77) with the problems, which it takes; an empty
// list closes the open windows of that key instead.
void MVStatDiagZeigen(std::unique_ptr<CDiagItemList>& liste);
