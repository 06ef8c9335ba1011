#pragma once
// CLeKlausurplanBericht: the teacher exam schedule. For each chosen teacher
// every exam supervision: the exam's date, the period of the supervision,
// its rooms, the exam and the exam's whole period range.

#include <array>
#include <vector>

#include "report/bericht.h"

class CElementPtrListe;
class CLe;

// One supervision found: the teacher, the exam's index in the exam list
// and the slot's index within the exam.
struct CLeKlausurAufsicht {
    const CLe* pLehrer = nullptr;
    int nKlausur = 0;
    int nSlot = 0;
};

class CLeKlausurplanBericht final : public CBericht {
public:
    static constexpr int kSpalten = 6;

    // The element list is the caller's and must outlive the report.
    CLeKlausurplanBericht(const CElementPtrListe* lehrer, const CSeitenLayout* layout, const CSchrift* schrift);

    void Aufbauen() override;
    void Abschliessen() override;

    // The supervisions of the chosen teachers, grouped by teacher in the
    // order of each teacher's first supervision.
    [[nodiscard]] const std::vector<CLeKlausurAufsicht>& Aufsichten() const { return m_aAufsichten; }

private:
    void AufsichtenSammeln();

    const CElementPtrListe* m_pLehrer;
    std::vector<CLeKlausurAufsicht> m_aAufsichten;
    int m_nLehrerZelle = 0;
    std::array<int, 2> m_aKopfGruppen{};
    int m_nKoerper = 0;
    std::array<int, kSpalten> m_aZellen{};
};
