#include "views/padruck.h"

#include <algorithm>

#include "base/texttabelle.h"
#include "grid/gridkern.h"
#include "model/daten.h"
#include "model/element.h"
#include "report/liste.h"
#include "views/ansichtenverw.h"

namespace {

constexpr int kPaTitelProzent = 200;
constexpr int kPaNameProzent = 150;
constexpr std::uint32_t kPaProzent = 0x2;
constexpr std::uint32_t kPaFett = 0x4;
constexpr std::uint32_t kPaSpaltenRegel = 0x40000;

// What the plan keeps of its printout: the list and its cells.
class CPaDruckDaten final : public CPaDruckAblage {
public:
    CListe liste;
    std::unique_ptr<CPaDruck> druck;
};

CPaDruckDaten* PaDaten(const CPaPlan& plan) { return static_cast<CPaDruckDaten*>(plan.m_pDruck.get()); }

}  // namespace

CPaDruck::CPaDruck(CListe& liste, CPaPlan& plan) : m_pListe(&liste), m_pPlan(&plan) {}

bool CPaDruck::HatDaten() const { return m_pPlan->m_pGrid != nullptr && m_pPlan->m_pGrid->GetRows() > 0; }

int CPaDruck::Spalten() const
{
    return m_pPlan->IstHoch() ? m_pPlan->m_nDruckAnzahl + 1 : m_pPlan->m_pGrid->GetCols();
}

void CPaDruck::SpaltenAnlegen()
{
    if (!HatDaten()) return;
    CListe& liste = *m_pListe;
    m_nKopfTeil = liste.Teil(1, 1);
    liste.SetTeilFormat(m_nKopfTeil, 1, 1, kKopfFormat);
    m_nTitelZelle = liste.NeueZelle(m_nKopfTeil);
    liste.SetZellFormat(m_nTitelZelle, kPaTitelProzent, kPaProzent | kPaFett);
    m_nNameZelle = liste.NeueZelle(m_nKopfTeil);
    liste.SetZellFormat(m_nNameZelle, kPaNameProzent, kPaProzent);

    m_aKopfZeilen.clear();
    const int kopfZeilen = m_pPlan->IstHoch() ? 3 : 1;
    for (int i = 0; i < kopfZeilen; ++i) {
        m_aKopfZeilen.push_back(liste.Teil(2, 8));
        liste.SetTeilFormat(m_aKopfZeilen.back(), 0, 0, kTeilFormat);
    }
    m_nTabellenTeil = liste.Teil(2, 1);
    liste.SetTeilFormat(m_nTabellenTeil, 0, 0, kTeilFormat);

    const int spalten = Spalten();
    const auto groesse = static_cast<std::size_t>(std::max(spalten, kSpaltenZellen));
    std::vector<int>* kopf[] = {&m_aKopf1, &m_aKopf2, &m_aKopf3};
    for (std::vector<int>* zellen : kopf) zellen->assign(groesse, 0);
    m_aTabelle.assign(groesse, 0);
    const CGridKern& grid = *m_pPlan->m_pGrid;
    for (int s = 0; s < spalten; ++s) {
        const auto i = static_cast<std::size_t>(s);
        for (int z = 0; z < kopfZeilen; ++z) {
            const int zelle = liste.NeueZelle(m_aKopfZeilen[static_cast<std::size_t>(z)]);
            (*kopf[z])[i] = zelle;
            liste.SetZellFormat(zelle, 0, kPaSpaltenRegel);
            liste.SetText(zelle, grid.GetTextMatrix(z, s));
        }
        m_aTabelle[i] = liste.NeueZelle(m_nTabellenTeil);
        liste.SetZellFormat(m_aTabelle[i], 0, kPaSpaltenRegel);
    }
}

void CPaDruck::ElementKopf(const CElement& element)
{
    if (m_nKopfTeil == 0) return;
    m_pListe->SetText(m_nTitelZelle, element.m_strName);
    m_pListe->SetText(m_nNameZelle, element.m_strLangname);
    m_pListe->NeueZeile(m_nKopfTeil, kZeileKopf);
}

void CPaDruck::ZeilenDrucken()
{
    if (!HatDaten() || m_nTabellenTeil == 0) return;
    const CGridKern& grid = *m_pPlan->m_pGrid;
    const bool hoch = m_pPlan->IstHoch();
    const int ersteZeile = hoch ? 3 : 1;
    const int letzteZeile = hoch ? grid.GetRows() - 1 : m_pPlan->m_nDruckAnzahl;
    const int spalten = std::min(Spalten(), static_cast<int>(m_aTabelle.size()));
    for (int z = ersteZeile; z <= letzteZeile && z < grid.GetRows(); ++z) {
        for (int s = 0; s < spalten; ++s)
            m_pListe->SetText(m_aTabelle[static_cast<std::size_t>(s)], s < grid.GetCols() ? grid.GetTextMatrix(z, s) : "");
        m_pListe->NeueZeile(m_nTabellenTeil, kZeileTabelle);
    }
}

CListe& PaListeAnlegen(CPaPlan& plan)
{
    if (plan.m_pLayout == nullptr) plan.m_pLayout = std::make_unique<CSeitenLayout>();
    auto daten = std::make_unique<CPaDruckDaten>();
    CListe& liste = daten->liste;
    plan.m_pDruck = std::move(daten);
    liste.Beginn(1);
    liste.m_pSchrift = &plan.m_DruckSchrift;
    liste.m_pLayout = plan.m_pLayout.get();
    liste.m_strTitel = LinguaText(16164, 1);
    return liste;
}

CListe* PaListe(const CPaPlan& plan)
{
    CPaDruckDaten* daten = PaDaten(plan);
    return daten != nullptr ? &daten->liste : nullptr;
}

bool PaDruVordialog(CPaPlan& plan, const PaDruckDialog& dialog)
{
    CElement* vorher = plan.m_pAktElement;
    plan.m_bDruckt = true;
    TheDaten().SetAktElement(vorher);
    CSchrift schrift = plan.m_DruckSchrift;
    if (!dialog || !dialog(schrift)) {
        plan.m_pAktElement = vorher;
        plan.m_bDruckt = false;
        return false;
    }
    plan.m_DruckSchrift = schrift;
    plan.m_pAktElement = vorher;
    PaDrucken(plan);
    return true;
}

void PaDrucken(CPaPlan& plan)
{
    if (PaDaten(plan) == nullptr) PaListeAnlegen(plan);
    CPaDruckDaten& daten = *PaDaten(plan);
    if (daten.druck == nullptr) daten.druck = std::make_unique<CPaDruck>(daten.liste, plan);
    CPaDruck& druck = *daten.druck;
    druck.SpaltenAnlegen();

    CElement* vorher = plan.m_pAktElement;
    const std::vector<CElement*> auswahl = TheAnsichtenVerw().m_ElementAuswahl.m_apElemente;
    const bool lehrerFenster = plan.m_cArt != CPaPlan::kGang;
    for (CElement* element : auswahl) {
        if (element == nullptr) continue;
        plan.m_pAktElement = element;
        if ((element->m_nFlags1 & CElement::kNichtDrucken) != 0) continue;
        if (lehrerFenster && auswahl.size() >= 2 && GetPaAnzahl(plan, *element, 2, 0) == 0) continue;
        if (lehrerFenster)
            plan.m_pAktLehrer = element;
        else
            plan.m_pAktGang = element;
        druck.ElementKopf(*element);
        plan.Fuellen();
        druck.ZeilenDrucken();
    }
    plan.SetElement(vorher);
}

CListe* PaDruckBefehl(CPaPlan& plan, const PaDruckDialog& dialog)
{
    TheAnsichtenVerw().m_ElementAuswahl.SetArt(plan.m_cArt);
    CListe& liste = PaListeAnlegen(plan);
    return PaDruVordialog(plan, dialog) ? &liste : nullptr;
}
