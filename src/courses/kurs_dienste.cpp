// What lower layers ask of the course list, answered from the open
// school's list: the band conditions' courses and the course rows of the
// grid panes.

#include <span>
#include <string>
#include <vector>

#include "base/programm.h"
#include "courses/kursbestand.h"
#include "grid/kurslistendienst.h"
#include "model/bandbedingung.h"
#include "model/unt.h"
#include "model/untschueler.h"

namespace {

class CKursBandBedDienst final : public IBandBedKurse {
public:
    CUnt* GetKursUnt(const CKurs& kurs) const override { return kurs.m_pUnt; }
    std::vector<CKurs*> FindKurse(std::span<const std::uint16_t> nummern, std::span<const std::string> texte) const override
    {
        // Keys without a course keep their place (as null), so that a
        // condition's courses stay in step with its keys.
        const std::vector<int> nr(nummern.begin(), nummern.end());
        const std::vector<std::string> faecher(texte.begin(), texte.end());
        return TheKursBestand().FillKurseByNr(nr, faecher);
    }
    CBandBed* FindBandBed(int nummer) const override
    {
        for (CBandBed& bed : TheBandBedingungen()) {
            if (bed.m_nNummer == nummer) return &bed;
        }
        return nullptr;
    }
};

class CKursZeilenDienst final : public IKursListenDienst {
public:
    KursZeile Zeile(const void* zeiger) const override
    {
        const auto& kurs = *static_cast<const CKurs*>(zeiger);
        KursZeile zeile;
        zeile.strFach = kurs.GetFachName();
        zeile.nStudenten = GetKursStudentenZahl(kurs.m_pUnt, kurs.m_pFa, false);
        zeile.bMitLehrer = kurs.m_pLe != nullptr;
        zeile.strLehrer = kurs.GetLehrerName();
        if (kurs.m_pUnt != nullptr) {
            zeile.nUntNr = kurs.m_pUnt->m_nNummer;
            zeile.nWochenstunden = kurs.m_pUnt->m_nStunden;
        }
        zeile.strKlassen = kurs.m_strName;
        return zeile;
    }
    int GetFlags(const void* zeiger) const override { return static_cast<const CKurs*>(zeiger)->m_nFlags; }
    void SetFlags(const void* zeiger, int flags) override
    {
        // The grid hands back the rows it was given: courses of this list.
        const_cast<CKurs*>(static_cast<const CKurs*>(zeiger))->m_nFlags = static_cast<std::uint8_t>(flags);
    }
};

}  // namespace

void KursDiensteAnmelden()
{
    SetBandBedKurse(&TheDienste().Objekt<CKursBandBedDienst>());
    SetKursListenDienst(&TheDienste().Objekt<CKursZeilenDienst>());
}
