#include "interfaces/estat/ui/estatdiagview.h"

#include <string>

#include "base/anzeigefarben.h"
#include "base/texttabelle.h"
#include "document/hdoc.h"
#include "grid/gridcodes.h"
#include "grid/gridwert.h"
#include "grid/ui/vsflexgrid.h"
#include "interfaces/estat/estatdiag.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/sttafel.h"
#include "model/unt.h"

namespace estatdiagview {
namespace {

constexpr int kViewTexte = 90257;  // titles, then the headings of the correction view
constexpr int kKorrekturHilfe = 4199;
constexpr std::string_view kKorrekturSektion = "BW-EStat";
constexpr std::string_view kExportSektion = "BW-EStat-Exp";
constexpr std::string_view kAbbruch = "[Abbruchfehler]";
constexpr int kErsteFehlerNummerOhneFarbe = 5000;
// The checks whose further object names a curriculum line.
constexpr int kFachstundentafelArt = 8;
constexpr int kFachstundentafelLehrbereich = 9;
constexpr int kLehrbereichId = 45;
constexpr int kKlassenalias = 22;

void ZeileFaerben(CVSFlexGrid& grid, int zeile, grid::Zelle art, std::uint32_t farbe)
{
    grid.SetCell(art, zeile, 0, zeile, grid.GetCols() - 1, CGridWert(static_cast<std::int32_t>(farbe)));
}

// The curriculum (not deleted) among whose subject lines the line is.
CStTafel* StTafelMitZeile(const CSttFach* zeile)
{
    const CElListe* liste = TheDaten().GetListe('S');
    if (liste == nullptr || zeile == nullptr) return nullptr;
    for (const auto& element : liste->Elemente()) {
        auto* tafel = dynamic_cast<CStTafel*>(element.get());
        if (tafel == nullptr || tafel->IsGeloescht()) continue;
        for (const CSttFach& fach : tafel->m_aFaecher) {
            if (&fach == zeile) return tafel;
        }
    }
    return nullptr;
}

}  // namespace
}  // namespace estatdiagview

CEstatDiagView::CEstatDiagView(std::unique_ptr<CDiagItemList> liste, QWidget* parent)
    : CDiagView(std::move(liste), parent)
{
    m_strSection = estatdiagview::kKorrekturSektion;
    m_strTitel = LinguaText(estatdiagview::kViewTexte, 1);
    m_nHilfeOffset = estatdiagview::kKorrekturHilfe;
    m_nSpalten = kSpalten;
    SpaltenOrdnungLesen();
}

void CEstatDiagView::FillGrid()
{
    using namespace estatdiagview;
    CVSFlexGrid& g = Grid();
    const CDiagItemList* liste = GetListe();
    const std::size_t anzahl = liste != nullptr ? liste->size() : 0;
    g.SetRedraw(0);
    g.SetRows(static_cast<int>(anzahl) + 1);
    const std::string ueberschriften[kSpalten] = {
        LinguaText(40111, 2),        LinguaText(40111, 3),        LinguaText(40111, 6),        LinguaText(kViewTexte, 3),
        LinguaText(kViewTexte, 4), LinguaText(kViewTexte, 5), LinguaText(kViewTexte, 6),
    };
    for (int s = 0; s < kSpalten; ++s) SetCell(0, s, ueberschriften[s]);
    const CAnzeigeFarben& farben = AnzeigeFarben();
    for (std::size_t i = 0; i < anzahl; ++i) {
        const auto* eintrag = dynamic_cast<const CEStatKorrekturEintrag*>(liste->At(i));
        if (eintrag == nullptr) continue;
        const int zeile = static_cast<int>(i) + 1;
        SetCell(zeile, 0, std::to_string(zeile));
        SetCell(zeile, 1, eintrag->GetKindText());
        SetCell(zeile, 2, eintrag->GetValueText());
        SetCell(zeile, 3, eintrag->m_strTabelle);
        SetCell(zeile, 4, eintrag->m_strFeld);
        SetCell(zeile, 5, eintrag->m_pElement != nullptr ? eintrag->m_pElement->m_strName : std::string());
        SetCell(zeile, 6, eintrag->m_strBemerkung);
        if (eintrag->m_strBemerkung.find(kAbbruch) != std::string::npos) {
            ZeileFaerben(g, zeile, grid::Zelle::Hintergrund, farben.m_nFehlerSchwer);
        } else if (eintrag->m_nWert < kErsteFehlerNummerOhneFarbe) {
            ZeileFaerben(g, zeile, grid::Zelle::Hintergrund, farben.m_nFehler);
        }
        if (eintrag->IstStudentTabelle()) ZeileFaerben(g, zeile, grid::Zelle::Vordergrund, farben.m_nSchuelerText);
    }
    g.AutoSize(0, g.GetCols() - 1);
    g.SetRedraw(1);
}

CEstatDiagViewExp::CEstatDiagViewExp(std::unique_ptr<CDiagItemList> liste, QWidget* parent)
    : CDiagView(std::move(liste), parent)
{
    m_strSection = estatdiagview::kExportSektion;
    m_strTitel = LinguaText(estatdiagview::kViewTexte, 2);
    m_nSpalten = kSpalten;
    SpaltenOrdnungLesen();
}

void CEstatDiagViewExp::FillGrid()
{
    using namespace estatdiagview;
    CVSFlexGrid& g = Grid();
    const CDiagItemList* liste = GetListe();
    const std::size_t anzahl = liste != nullptr ? liste->size() : 0;
    g.SetRedraw(0);
    g.SetRows(static_cast<int>(anzahl) + 1);
    g.SetColHidden(Ordnung().Spalte(3), true);
    const std::string ueberschriften[kSpalten] = {
        LinguaText(40111, 2), LinguaText(40111, 3), LinguaText(40111, 6),
        LinguaText(6024, 2),  LinguaText(2912, 1),  LinguaText(2912, 1),
    };
    for (int s = 0; s < kSpalten; ++s) SetCell(0, s, ueberschriften[s]);
    g.SetColAlignment(Ordnung().Spalte(4), 1);
    g.SetColAlignment(Ordnung().Spalte(5), 1);
    const CAnzeigeFarben& farben = AnzeigeFarben();
    for (std::size_t i = 0; i < anzahl; ++i) {
        const auto* eintrag = dynamic_cast<const CEStatExportEintrag*>(liste->At(i));
        if (eintrag == nullptr) continue;
        const int zeile = static_cast<int>(i) + 1;
        const CEStatMeldung meldung = eintrag->GetMeldung();
        SetCell(zeile, 0, std::to_string(zeile));
        SetCell(zeile, 1, eintrag->GetKindText());
        SetCell(zeile, 2, meldung.text);
        SetCell(zeile, 3, eintrag->m_pUnt != nullptr ? eintrag->m_pUnt->GetNrText(0) : std::string());
        SetCell(zeile, 4, eintrag->m_pElement != nullptr ? eintrag->m_pElement->m_strName : std::string());
        SetCell(zeile, 5, eintrag->ZweitName());
        if (meldung.schwere == CEStatExportEintrag::kSchwereFehler)
            ZeileFaerben(g, zeile, grid::Zelle::Hintergrund, farben.m_nFehler);
        if (eintrag->Bereich() == CEStatExportEintrag::kSchueler)
            ZeileFaerben(g, zeile, grid::Zelle::Vordergrund, farben.m_nSchuelerText);
    }
    g.AutoSize(0, g.GetCols() - 1);
    g.SetRedraw(1);
}

bool CEstatDiagViewExp::ZeileWaehlen()
{
    using namespace estatdiagview;
    const auto* eintrag = dynamic_cast<const CEStatExportEintrag*>(AktuellerEintrag());
    if (eintrag == nullptr) return false;
    const int pruefung = eintrag->Pruefung();
    const bool zeilenPruefung = eintrag->m_pSttFach != nullptr || pruefung == kFachstundentafelArt ||
                                pruefung == kFachstundentafelLehrbereich || pruefung == kLehrbereichId;
    // The further element becomes current after the lesson and the element,
    // as in every list window.
    if (!zeilenPruefung && pruefung != kKlassenalias) return CDiagView::ZeileWaehlen();
    CDaten& daten = TheDaten();
    CHDoc* doc = CHDoc::GetAktuell();
    std::uint32_t hint = 0;
    if (eintrag->m_pUnt != nullptr) {
        daten.m_pAktUnt = eintrag->m_pUnt;
        hint |= 1;
    }
    if (eintrag->m_pElement != nullptr) {
        daten.SetAktElement(eintrag->m_pElement);
        hint |= 4;
    }
    if (doc != nullptr && hint != 0) doc->UpdateAllViews(nullptr, hint);
    if (!zeilenPruefung || (eintrag->m_pElement2 == nullptr && eintrag->m_pSttFach == nullptr)) return true;
    if (CStTafel* tafel = StTafelMitZeile(eintrag->m_pSttFach)) {
        daten.SetAktElement(tafel);
        if (doc != nullptr) doc->UpdateAllViews(nullptr, 4);
    }
    return true;
}

void EStatDiagAnmelden()
{
    SetEStatDiagOeffner([](std::unique_ptr<CDiagItemList>& liste, bool export_) {
        if (export_) {
            OpenDiagWnd([](QWidget* rahmen) { return new CEstatDiagViewExp(nullptr, rahmen); }, liste,
                        kEStatDiagSchluessel);
        } else {
            OpenDiagWnd([](QWidget* rahmen) { return new CEstatDiagView(nullptr, rahmen); }, liste,
                        kEStatDiagSchluessel);
        }
    });
}
