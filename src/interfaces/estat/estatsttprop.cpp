#include "interfaces/estat/estatsttprop.h"

#include <algorithm>
#include <cstdio>

#include "base/int64text.h"
#include "base/linguaformat.h"
#include "base/meldung.h"
#include "base/texttabelle.h"
#include "base/winstil.h"
#include "input/sttafelzeilen.h"
#include "interfaces/estat/estatdaten.h"
#include "model/daten.h"
#include "model/dokumentaenderung.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/klammerfeld.h"
#include "model/sttfach.h"

namespace estatsttprop {
namespace {

constexpr int kTexte = 4191;
constexpr int kLehrbereiche = 0x00000004;
constexpr int kFormen = 0x00000008;       // value list 42
constexpr int kKategorien = 0x00000010;   // value list 68
constexpr int kUnterrichtsfaecher = 0x00000200;
// A class of this kind needs no lesson categories.
constexpr int kOhneKategorien = 9665;

const CEStatWerte& Tabelle(int flag) { return *GetEStatDaten().TabelleVonFlag(flag); }

std::vector<CBwEstatSttProp::CEintrag> Eintraege(int flag)
{
    std::vector<CBwEstatSttProp::CEintrag> liste;
    for (const auto& wert : Tabelle(flag)) liste.push_back({wert->Text, wert->Id});
    return liste;
}

// The lesson category and form of a base category's text "category,form".
std::pair<int, int> KategorieForm(std::int64_t basisKategorie)
{
    const CEStatWert* wert = EStatFindById(Tabelle(kEStatUkategorie), basisKategorie);
    if (wert == nullptr) return {0, 0};
    const std::size_t komma = wert->Text.find(',');
    const auto kategorie = static_cast<int>(StrToInt64(wert->Text.substr(0, komma)));
    const int form = komma == std::string::npos ? 0 : static_cast<int>(StrToInt64(wert->Text.substr(komma + 1)));
    return {kategorie, form};
}

std::string TextVon(int flag, std::int64_t id)
{
    const CEStatWert* wert = EStatFindById(Tabelle(flag), id);
    return wert != nullptr ? wert->Text : std::string();
}

void Meldung(int zeile) { ShowMeldungText(LinguaText(kTexte, zeile), MB_OK | MB_ICONINFORMATION); }

}  // namespace
}  // namespace estatsttprop

int CBwEstatSttProp::SetZeile(CSttFach& zeile, CKla& kla)
{
    using namespace estatsttprop;
    m_pZeile = &zeile;
    m_pKla = &kla;
    CEStatDaten& daten = GetEStatDaten();
    daten.LoadTabellen(kLehrbereiche, kEStatUfach | kFormen | kKategorien | kUnterrichtsfaecher);
    m_aErlaubt.clear();
    int ergebnis = daten.GetKategorien(kla, m_aErlaubt);
    if (ergebnis == -4 && GetKlammerFeldInt(kla.m_strFremddaten, 1) == kOhneKategorien) {
        ergebnis = 0;
    } else if (ergebnis != 0) {
        ShowMeldungText(EStatKlassenFehlerText(ergebnis, kla), MB_OK | MB_ICONINFORMATION);
        if (ergebnis != -4) return -1;
    }

    m_cArt = zeile.m_cStatistik;
    m_nLehrbereich = zeile.m_aStatistik[kSttEStatL];
    const std::int32_t katalog = zeile.m_aStatistik[kSttEStatNummer];
    m_nBasisFach = m_cArt == 'F' ? katalog : 0;
    m_nBasisKategorie = m_cArt == 'B' ? katalog : 0;
    m_nKategorie = m_cArt == 'S' ? katalog : 0;
    m_nForm = m_cArt == 'S' ? zeile.m_aStatistik[kSttEStatViert] : 0;
    if (m_cArt == 0 && ergebnis == -4) m_cArt = 'S';

    if (m_nLehrbereich == 0) {
        CElListe* faecher = TheDaten().GetListe('F');
        const CElement* fach = faecher != nullptr ? faecher->FindByName(zeile.m_strFach, CElListe::kNameStill) : nullptr;
        for (const auto& wert : Tabelle(kLehrbereiche)) {
            if (wert->Text == zeile.m_strFach || (fach != nullptr && wert->Text == fach->m_strLangname)) {
                m_nLehrbereich = static_cast<int>(wert->Id);
                break;
            }
        }
    }
    if (m_cArt == 0) {
        CFa* fach = nullptr;
        if (const std::int64_t id = EStatFachId(zeile, fach); id > 0) {
            if (const CEStatWert* bsst = EStatFindByParentInSet(Tabelle(kEStatUfach), id, m_aErlaubt); bsst != nullptr) {
                m_cArt = 'F';
                m_nBasisFach = bsst->Id;
                m_nBasisKategorie = bsst->Zusatz;
            }
        }
    }
    m_bSpezifisch = m_cArt == 'S';
    return 0;
}

void CBwEstatSttProp::SetSpezifisch(bool an)
{
    m_bSpezifisch = an;
    m_cArt = an ? 'S' : 'B';
}

void CBwEstatSttProp::WaehleBasisKategorie(std::int64_t id)
{
    m_nBasisKategorie = id;
    m_cArt = 'B';
}

void CBwEstatSttProp::WaehleBasisFach(std::int64_t id)
{
    m_nBasisFach = id;
    m_cArt = 'F';
}

int CBwEstatSttProp::Speichern(const CAuswahl& auswahl)
{
    using namespace estatsttprop;
    if (m_pZeile == nullptr) return 1;
    if (auswahl.lehrbereich) m_nLehrbereich = *auswahl.lehrbereich;
    int kategorie = 0;
    int form = 0;
    if (m_bSpezifisch) {
        kategorie = auswahl.kategorie;
        form = auswahl.form;
        if (m_cArt == 'S' && (kategorie == 0 || form == 0)) {
            Meldung(7);
            return 1;
        }
    } else if (auswahl.basisKategorie != 0) {
        std::tie(kategorie, form) = estatsttprop::KategorieForm(auswahl.basisKategorie);
    }
    if (m_cArt != 'F' && kategorie != 0 && form != 0) {
        char text[32];
        std::snprintf(text, sizeof text, "%d,%d", kategorie, form);
        const CEStatWerte& basis = Tabelle(kEStatUkategorie);
        const auto gefunden = std::ranges::find_if(m_aErlaubt, [&](std::int64_t id) {
            const CEStatWert* wert = EStatFindById(basis, id);
            return wert != nullptr && wert->Text == text;
        });
        if (gefunden != m_aErlaubt.end()) {
            m_nBasisKategorie = *gefunden;
            if (m_cArt == 'S') {
                m_cArt = 'B';
                Meldung(8);
            }
        } else if (m_cArt == 'B') {
            Meldung(9);
            m_cArt = 'S';
        }
    }

    CSttFach& zeile = *m_pZeile;
    bool geaendert = false;
    const auto setze = [&geaendert](auto& feld, auto wert) {
        if (feld == static_cast<std::remove_reference_t<decltype(feld)>>(wert)) return;
        feld = static_cast<std::remove_reference_t<decltype(feld)>>(wert);
        geaendert = true;
    };
    setze(zeile.m_cStatistik, m_cArt);
    setze(zeile.m_aStatistik[kSttEStatL], m_nLehrbereich);
    if (m_cArt == 'B') setze(zeile.m_aStatistik[kSttEStatNummer], m_nBasisKategorie);
    if (m_cArt == 'F') setze(zeile.m_aStatistik[kSttEStatNummer], m_nBasisFach);
    if (m_cArt == 'S') {
        setze(zeile.m_aStatistik[kSttEStatNummer], kategorie);
        setze(zeile.m_aStatistik[kSttEStatViert], form);
        m_nKategorie = kategorie;
        m_nForm = form;
    }
    if (geaendert) {
        // The export numbers the line anew; a permanent row number stays.
        if (zeile.m_aStatistik[kSttEStatWert] < 0) zeile.m_aStatistik[kSttEStatWert] = 0;
        if (m_pKla->m_pStTafel != nullptr) {
            SttGeaendert(*m_pKla->m_pStTafel);
        } else {
            MarkDokumentGeaendert();
        }
    }
    m_bSpezifisch = m_cArt == 'S';
    return 0;
}

std::vector<CBwEstatSttProp::CEintrag> CBwEstatSttProp::Lehrbereiche() const
{
    return estatsttprop::Eintraege(estatsttprop::kLehrbereiche);
}

std::vector<CBwEstatSttProp::CEintrag> CBwEstatSttProp::Kategorien() const
{
    return estatsttprop::Eintraege(estatsttprop::kKategorien);
}

std::vector<CBwEstatSttProp::CEintrag> CBwEstatSttProp::Formen() const
{
    return estatsttprop::Eintraege(estatsttprop::kFormen);
}

std::vector<CBwEstatSttProp::CEintrag> CBwEstatSttProp::BasisKategorien() const
{
    using namespace estatsttprop;
    std::vector<CEintrag> liste;
    for (const std::int64_t id : m_aErlaubt) {
        const auto [kategorie, form] = estatsttprop::KategorieForm(id);
        std::string text = TextVon(kKategorien, kategorie);
        if (EStatFindById(Tabelle(kFormen), form) != nullptr) text += "  -  " + TextVon(kFormen, form);
        liste.push_back({std::move(text), id});
    }
    return liste;
}

std::vector<CBwEstatSttProp::CEintrag> CBwEstatSttProp::BasisFaecher() const
{
    using namespace estatsttprop;
    const std::vector<CEintrag> kategorien = BasisKategorien();
    const CElListe* faecher = TheDaten().GetListe('F');
    std::vector<CEintrag> liste;
    for (const auto& bsst : Tabelle(kEStatUfach)) {
        if (std::ranges::find(m_aErlaubt, bsst->Zusatz) == m_aErlaubt.end()) continue;
        const CEStatWert* fach = EStatFindById(Tabelle(kUnterrichtsfaecher), bsst->Bezug);
        if (fach == nullptr) continue;
        const std::string schluessel = Int64ToStr(bsst->Bezug);
        std::string kurz = schluessel;
        if (faecher != nullptr) {
            for (const auto& element : faecher->Elemente()) {
                if (element->m_strFremdschluessel == schluessel) {
                    kurz = element->m_strName;
                    break;
                }
            }
        }
        std::string text = fach->Text + " (" + kurz + ")";
        if (kategorien.size() > 1) {
            const auto it = std::ranges::find(kategorien, bsst->Zusatz, &CEintrag::id);
            char puffer[512];
            std::snprintf(puffer, sizeof puffer, "%-40s %s", text.c_str(),
                          it != kategorien.end() ? it->text.c_str() : "");
            text = puffer;
        }
        liste.push_back({std::move(text), bsst->Id});
    }
    return liste;
}

std::string CBwEstatSttProp::Titel() const
{
    return FormatLinguaText(estatsttprop::kTexte, 2, m_pZeile != nullptr ? m_pZeile->m_strFach.c_str() : "");
}

std::string CBwEstatSttProp::ArtText() const
{
    switch (m_cArt) {
    case 'B': return LinguaText(estatsttprop::kTexte, 3);
    case 'F': return LinguaText(estatsttprop::kTexte, 4);
    case 'S': return LinguaText(estatsttprop::kTexte, 5);
    default: return LinguaText(estatsttprop::kTexte, 6);
    }
}

std::pair<int, int> CBwEstatSttProp::KategorieForm() const
{
    switch (m_cArt) {
    case 'S': return {m_nKategorie, m_nForm};
    case 'B': return estatsttprop::KategorieForm(m_nBasisKategorie);
    case 'F': {
        const CEStatWert* bsst = EStatFindById(estatsttprop::Tabelle(kEStatUfach), m_nBasisFach);
        return bsst != nullptr ? estatsttprop::KategorieForm(bsst->Zusatz) : std::pair<int, int>{0, 0};
    }
    default: return {0, 0};
    }
}
