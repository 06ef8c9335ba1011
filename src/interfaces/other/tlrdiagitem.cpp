#include "interfaces/other/tlrdiagitem.h"

#include <algorithm>

#include "base/happ.h"
#include "base/texttabelle.h"
#include "interfaces/other/tlrlauf.h"
#include "model/element.h"
#include "model/landregeln_hinweis.h"
#include "model/unt.h"

namespace {

constexpr int kTlrDiagProfil = 1;
constexpr int kTlrDiagKategorien = 40130;
constexpr int kTlrDiagKategorieMax = 6;
constexpr int kTlrDiagUeberlappung = 33;
constexpr int kTlrDiagEndeVorBeginn = 34;

// "Tag 3", "Stunde 3"; empty for 0.
std::string TlrDiagNummerText(int textNr, int zeile, int nummer)
{
    return nummer != 0 ? LinguaText(textNr, zeile) + " " + std::to_string(nummer) : std::string();
}

std::string TlrDiagName(const CElement* element) { return element != nullptr ? element->m_strName : std::string(); }

}  // namespace

CTLRDiagItem::CTLRDiagItem(std::unique_ptr<CRegelHinweis> hinweis) : m_pHinweis(std::move(hinweis))
{
    const CRegelHinweis& h = *m_pHinweis;
    Set(h.m_nKategorie, h.m_nCode, h.m_pUnt, IstZeitraster() ? nullptr : h.m_pElement, nullptr);
}

CTLRDiagItem::~CTLRDiagItem() = default;

bool CTLRDiagItem::IstZeitraster() const
{
    return m_pHinweis->m_nCode == kTlrDiagUeberlappung || m_pHinweis->m_nCode == kTlrDiagEndeVorBeginn;
}

std::string CTLRDiagItem::GetKindText() const
{
    const int kategorie = m_pHinweis->m_nKategorie;
    return kategorie >= 1 && kategorie <= kTlrDiagKategorieMax ? LinguaText(kTlrDiagKategorien, kategorie) : "?";
}

std::string CTLRDiagItem::GetValueText() const { return LinguaText(m_pHinweis->TextNr(), m_pHinweis->TextZeile()); }

std::array<std::string, kTlrDiagSpalten> CTLRDiagItem::Zellen(int nummer) const
{
    const CRegelHinweis& h = *m_pHinweis;
    std::array<std::string, kTlrDiagSpalten> zellen{std::to_string(nummer), GetKindText(), GetValueText(),
                                                     h.m_pUnt != nullptr ? std::to_string(h.m_pUnt->m_nNummer) : "",
                                                     "", ""};
    if (IstZeitraster()) {
        const int* periode = std::get_if<int>(&h.m_Wert);
        zellen[4] = TlrDiagNummerText(9031, 2, h.m_nTag);
        zellen[5] = TlrDiagNummerText(9035, 2, periode != nullptr ? *periode : 0);
    } else {
        CElement* const* zweites = std::get_if<CElement*>(&h.m_Wert);
        zellen[4] = TlrDiagName(h.m_pElement);
        zellen[5] = TlrDiagName(zweites != nullptr ? *zweites : nullptr);
    }
    return zellen;
}

std::unique_ptr<CDiagItemList> TlrDiagListe(CRegelHinweisListe& hinweise)
{
    auto liste = std::make_unique<CDiagItemList>();
    for (auto& hinweis : hinweise.Abgeben()) {
        if (hinweis != nullptr) liste->Add(std::make_unique<CTLRDiagItem>(std::move(hinweis)));
    }
    return liste;
}

void TlrDiagNeuSammeln(CDiagItemList& liste)
{
    liste.Clear();
    const std::unique_ptr<CRegelHinweisListe> hinweise = TlrPruefen();
    for (auto& hinweis : hinweise->Abgeben()) {
        if (hinweis != nullptr) liste.Add(std::make_unique<CTLRDiagItem>(std::move(hinweis)));
    }
}

std::array<std::string, kTlrDiagSpalten> TlrDiagUeberschriften()
{
    const auto basis = DiagUeberschriften();
    return {basis[0], basis[1], basis[2], basis[3], basis[4], basis[4]};
}

namespace tlr {

CDiagSpaltenOrdnung DiagOrdnungAusText(std::string_view text)
{
    std::string gefiltert;
    for (int i = 0; i < kTlrDiagSpalten; ++i) {
        const char c = static_cast<std::size_t>(i) < text.size() ? text[static_cast<std::size_t>(i)] : '\0';
        gefiltert.push_back(c >= '0' && c < '0' + kTlrDiagSpalten ? c : static_cast<char>('0' + i));
    }
    CDiagSpaltenOrdnung ordnung;
    ordnung.Lesen(gefiltert, kTlrDiagSpalten);
    return ordnung;
}

CDiagSpaltenOrdnung DiagOrdnungLesen()
{
    const CHApp* app = CHApp::Get();
    return DiagOrdnungAusText(app != nullptr ? app->GetSettingString("TLR", "DiagColOrder", "", kTlrDiagProfil) : "");
}

void DiagOrdnungSchreiben(const CDiagSpaltenOrdnung& ordnung)
{
    const CHApp* app = CHApp::Get();
    if (app == nullptr) return;
    app->WriteSettingString("TLR", "DiagColOrder", ordnung.Text().substr(0, kTlrDiagSpalten), kTlrDiagProfil);
}

}  // namespace tlr
