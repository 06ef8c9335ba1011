#pragma once
// A planning grid for the planning tests: its own slots are the school's,
// its current row is one element and its current cell is that element's
// slot record; it records refreshes and view hints.

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "model/stpel.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/zeitraster.h"
#include "planning/pdlgraster.h"
#include "planning/planbefehle.h"
#include "planning/planhist.h"
#include "support/fixture.h"

class CPlanRasterFake final : public IPDlgRaster {
public:
    CUnt* GetFirstUnt() const override { return liste.empty() ? nullptr : liste.front(); }
    const std::vector<CUnt*>& GetUntListe() const override { return liste; }
    void SetUntListe(std::vector<CUnt*> neu) override { liste = std::move(neu); }
    void ShowUnt(CUnt* unt, int) override { liste = {unt}; }
    void ShowUntAndSlot(CUnt* unt, int stunde) override
    {
        liste = {unt};
        akt = stunde;
    }
    int GetAktStunde() const override { return akt; }
    void SetAktStunde(int stunde) override { akt = stunde; }
    int GetStundenAnzahl() const override { return TheZeitraster().GetStunden(); }
    int SlotIndex(int eigene) const override { return eigene; }
    int EigeneStunde(int schul) const override { return schul; }
    CElement* GetZeilenElement() const override { return zeile; }
    bool GetAktZelle(CPDlgZellInfo& zelle) const override
    {
        return zeile != nullptr && GetZelle(*zeile, akt, zelle);
    }
    bool GetZelle(const CElement& element, int stunde, CPDlgZellInfo& zelle) const override
    {
        const auto* stpEl = dynamic_cast<const CStpEl*>(&element);
        if (stpEl == nullptr || stunde <= 0) return false;
        zelle = CPDlgZellInfo();
        CUnt* unt = stpEl->m_aSlots[static_cast<std::size_t>(stunde)].m_pUnt;
        if (unt != nullptr) {
            zelle.apUnt.push_back(unt);
            zelle.apStd.push_back(unt->GetStd(stunde));
        }
        return true;
    }
    void SetZeilenOffen(int summe, bool halb) override
    {
        zeilenSumme = summe;
        zeilenHalb = halb;
    }
    bool GetZeilenSummen(int& verplant, int& verplantHalb, int& offen, int& offenHalb) const override
    {
        verplant = 0;
        verplantHalb = 0;
        offen = zeilenSumme;
        offenHalb = zeilenHalb ? 1 : 0;
        return zeile != nullptr;
    }
    void SyncElement() override {}
    void Activate() override {}
    int GetFensterBits() const override { return bits; }
    void SetFensterBits(int neu) override { bits = neu; }
    bool GetAlleNvp() const override { return alleNvp; }
    void SetAlleNvp(bool alle) override { alleNvp = alle; }
    CUntFolg* GetAktBand() const override { return nullptr; }
    void SetAktBand(CUntFolg*) override {}
    bool HatMehrfachAuswahl() const override { return false; }
    bool HatStundenAuswahl() const override { return false; }
    void PlaceSelection() override {}
    void DeleteSelection() override {}
    void FixSelection() override {}
    bool FillGrid(CElement* element) override
    {
        zeile = element;
        return element != nullptr;
    }
    void SetElementZeilen(const std::vector<CElement*>& elemente) override { zeilen = elemente; }
    void SetZeilenElement(CElement* element) override { zeile = element; }
    void Refresh() override { ++refreshs; }
    bool CheckZiehUnt(CUnt* unt) override
    {
        gezogen = unt;
        return ziehenErlaubt;
    }
    void UpdateViews(unsigned hint) override { hints.push_back(hint); }
    bool IstGruppenTaste() const override { return strg; }
    bool NvpSortierbar() const override { return true; }

    std::vector<CUnt*> liste;
    int akt = 1;
    CElement* zeile = nullptr;
    int bits = kFensterDialog;
    bool alleNvp = false;
    bool strg = false;
    int zeilenSumme = 0;
    bool zeilenHalb = false;
    int refreshs = 0;
    CUnt* gezogen = nullptr;      // the lesson of the last drag check
    bool ziehenErlaubt = true;    // what the drag check answers
    std::vector<unsigned> hints;
    std::vector<CElement*> zeilen;  // the element rows after the lesson rows
};


// A lesson of the program's lesson list with its number, weekly periods (all
// open), classes and teachers, each of which lists it among its lessons.
inline CUnt& NeuePlanUnt(int nr, int stunden, std::initializer_list<CKla*> klassen,
                         std::initializer_list<CLe*> lehrer = {})
{
    CUnt& unt = *TheUntListe().Add(std::make_unique<CUnt>());
    unt.m_nNummer = nr;
    unt.m_nStunden = static_cast<std::uint8_t>(stunden);
    unt.m_nOffen = static_cast<std::uint8_t>(stunden);
    unt.m_aStd.resize(static_cast<std::size_t>(stunden));
    for (CKla* kla : klassen) {
        unt.m_apKla.push_back(kla);
        kla->m_apUnterrichte.push_back(&unt);
    }
    for (CLe* le : lehrer) {
        unt.m_apLe.push_back(le);
        le->m_apUnterrichte.push_back(&unt);
    }
    return unt;
}

// The test school with a planning grid and its commands; the planning lists
// and the lessons are emptied after each test.
class PlanGridTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        ThePlanListen().Clear();
    }
    void TearDown() override
    {
        ThePlanListen().Clear();
        TheUntListe().DeleteAll();
        SchulTest::TearDown();
    }

    CPlanRasterFake m_Raster;
    CPDlgBefehle m_Befehle{m_Raster};
};
