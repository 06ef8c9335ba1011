#pragma once
// CBandVerplanungDiagView: the list "Zerrissene Bänder" of the band
// planning diagnosis, opened from the band matrix with F10: band, slot,
// the lessons placed there and the band's lessons missing there.

#include <memory>

#include "courses/bandmatrix_diagnose.h"
#include "planning/ui/diagview.h"

class CBandVerplanungDiagView final : public CDiagView {
    Q_OBJECT
public:
    static constexpr int kSchluessel = 25206;

    CBandVerplanungDiagView(std::unique_ptr<CBandDiagDaten> daten, QWidget* parent = nullptr);
    void FillGrid() override;

private:
    std::unique_ptr<CBandDiagDaten> m_pDaten;
};

// Builds the diagnosis of every band and opens its list window.
void OeffneBandDiagnose();
