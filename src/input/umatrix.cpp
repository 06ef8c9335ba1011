// The lesson matrix: lines, building, cells, current cell and headers.

#include "input/umatrix.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "base/werttext.h"
#include "base/zahltext.h"
#include "model/abt.h"
#include "model/daten.h"
#include "model/dokumentaenderung.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/minuteneinstellungen.h"
#include "model/schule.h"
#include "model/sttafel.h"
#include "model/umatrixoptionen.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/untskalar.h"
#include "model/untstdliste.h"
#include "model/untsummen.h"
#include "base/zeitbereich.h"
#include "model/zeitraster.h"

namespace {

bool UMatrixGleichOhneGross(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

bool UMatrixAktiv(const CElement& element)
{
    return (element.m_nFlags2 & (CElement::kGeloescht | CElement::kInaktiv)) == 0;
}

// The active elements of a kind in list order.
std::vector<CElement*> UMatrixAktiveElemente(char art)
{
    std::vector<CElement*> ergebnis;
    const CElListe* liste = TheDaten().GetListe(art);
    if (liste == nullptr) return ergebnis;
    for (const auto& element : liste->Elemente()) {
        if (UMatrixAktiv(*element)) ergebnis.push_back(element.get());
    }
    return ergebnis;
}

std::string UMatrixStundenplanName(const CKla& kla)
{
    return kla.m_pStTafel != nullptr ? kla.m_pStTafel->m_strName : kla.m_strStTafelName;
}

// The hours text of a lesson in a cell: "12 / 3", "12 / 2.5", in minute
// mode "12 / 1.30".
std::string UMatrixStdText(const CUnt& unt, bool minuten)
{
    char puffer[48];
    if (minuten && unt.m_pMinStd != nullptr) {
        return std::to_string(unt.m_nNummer) + " / " + CUMatrix::MinutenText(unt.m_pMinStd->m_nMinuten);
    }
    if ((unt.m_nFlags & CUnt::kHalbeStunde) != 0) {
        std::snprintf(puffer, sizeof puffer, "%d / %d", unt.m_nNummer, static_cast<int>(unt.m_nStunden) - 1);
        return std::string(puffer) + ".5";
    }
    std::snprintf(puffer, sizeof puffer, "%d / %d", unt.m_nNummer, static_cast<int>(unt.m_nStunden));
    return puffer;
}

}  // namespace

// The options are the school's and stay as the data file left them.
CUMatrix::CUMatrix() = default;

CUMatrix::~CUMatrix()
{
    // A link that still knows this matrix lets go of it.
    if (IUntVergleich* vergleich = GetUntVergleich(); vergleich != nullptr) vergleich->MatrixWeg(*this);
}

CUMatrixOptionen& CUMatrix::Opt() { return TheUMatrixOptionen(); }

void CUMatrix::Reset()
{
    Opt().Reset();
    m_Zellen.Clear();
    m_VglZellen.Clear();
    m_bZeilenPrimaer = true;
    m_cPrimaerArt = 'K';
    m_cSekundaerArt = 'F';
    m_nAktGridZeile = m_nAktGridSpalte = 0;
    m_nAktZeile = m_nAktSpalte = -1;
    m_nPrimaerAnz = m_nSekundaerAnz = 0;
    m_nPrimaerAnzVgl = m_nSekundaerAnzVgl = 0;
    m_bGeaendert = false;
    m_bAufgebaut = false;
    m_Fachgruppen.DeleteAll();
    m_Klassengruppen.clear();
    m_ElementIndex.clear();
    m_pAktElement = nullptr;
    m_nAktIndex = 0;
    m_bVergleich = m_bPartner = 0;
    m_clrVglHintergrund = m_bVglFett = m_bVglNurZeilen = m_bVglNurFelder = 0;
    m_ZeilenKoepfe.clear();
    m_SpaltenKoepfe.clear();
    m_nPane1Hoehe = m_nPane1Min = m_nPane3Hoehe = m_nPane3Min = -1;
}

void CUMatrix::SetOptionen(const CUMatrixOptionen& neu)
{
    CUMatrixOptionen& o = Opt();
    o.m_nZeilenSumme = neu.m_nZeilenSumme;
    o.m_nSpaltenSumme = neu.m_nSpaltenSumme;
    o.m_bFachgruppen = neu.m_bFachgruppen;
    o.m_bKlaStundentafel = neu.m_bKlaStundentafel;
    o.m_bWoche = neu.m_bWoche;
    o.m_bKlaAbteilung = neu.m_bKlaAbteilung;
    o.m_bWerte = neu.m_bWerte;
    o.m_bUnr = neu.m_bUnr;
    o.m_bKopplungen = neu.m_bKopplungen;
    o.m_bNeuerUnt = neu.m_bNeuerUnt;
    o.m_nWoche = neu.m_nWoche;
    o.m_bLeereAusblenden = neu.m_bLeereAusblenden;
    o.m_nKopfSpalten = static_cast<std::int16_t>(o.m_nZeilenSumme > 0 ? 2 : 1);
    o.m_nKopfZeilen = static_cast<std::int16_t>(o.m_nSpaltenSumme > 0 ? (m_bVergleich != 0 ? 3 : 2) : 1);
    m_bGeaendert = true;
    MarkDokumentGeaendert();
}

bool CUMatrix::TestOptionenGeaendert()
{
    const bool geaendert = m_bGeaendert;
    m_bGeaendert = false;
    return geaendert;
}

// ---- lines ----

bool CUMatrix::IstFachgruppenArt(char art) const { return art == 'F' && Opt().m_bFachgruppen != 0; }

bool CUMatrix::IstKlassengruppenArt(char art) const
{
    return art == 'K' && (Opt().m_bKlaStundentafel != 0 || Opt().m_bKlaAbteilung != 0);
}

int CUMatrix::GetAnzahl(char art) const
{
    if (IstFachgruppenArt(art)) return m_Fachgruppen.GetSize();
    if (IstKlassengruppenArt(art)) return static_cast<int>(m_Klassengruppen.size());
    return static_cast<int>(UMatrixAktiveElemente(art).size());
}

int CUMatrix::GetListenAnzahl(char art) const
{
    if (IstFachgruppenArt(art) || IstKlassengruppenArt(art)) return GetAnzahl(art);
    const CElListe* liste = TheDaten().GetListe(art);
    return liste != nullptr ? liste->GetSize() : 0;
}

void CUMatrix::GetLinie(char art, int n, CElement*& element, CFachAuswahl*& fachgruppe, CUMatrixGruppe*& gruppe) const
{
    element = nullptr;
    fachgruppe = nullptr;
    gruppe = nullptr;
    if (n < 1) return;
    if (IstFachgruppenArt(art)) {
        if (n <= m_Fachgruppen.GetSize()) fachgruppe = &m_Fachgruppen.GetAt(n - 1);
        return;
    }
    if (IstKlassengruppenArt(art)) {
        if (n <= static_cast<int>(m_Klassengruppen.size())) {
            gruppe = const_cast<CUMatrixGruppe*>(&m_Klassengruppen[static_cast<std::size_t>(n - 1)]);
        }
        return;
    }
    const std::vector<CElement*> elemente = UMatrixAktiveElemente(art);
    if (n <= static_cast<int>(elemente.size())) element = elemente[static_cast<std::size_t>(n - 1)];
}

void CUMatrix::GetZeilenElement(int n, CElement*& element, CFachAuswahl*& fachgruppe, CUMatrixGruppe*& gruppe) const
{
    GetLinie(Opt().m_cZeilenArt, n, element, fachgruppe, gruppe);
}

void CUMatrix::GetSpaltenElement(int n, CElement*& element, CFachAuswahl*& fachgruppe, CUMatrixGruppe*& gruppe) const
{
    GetLinie(Opt().m_cSpaltenArt, n, element, fachgruppe, gruppe);
}

int CUMatrix::GetGruppenIndex(const CKla* kla) const
{
    for (std::size_t i = 0; i < m_Klassengruppen.size(); ++i) {
        if (std::ranges::find(m_Klassengruppen[i].m_Klassen, kla) != m_Klassengruppen[i].m_Klassen.end()) {
            return static_cast<int>(i);
        }
    }
    // A class of no group has no line; it is not counted in another group.
    return -1;
}

int CUMatrix::GetDatenZeilen() const { return m_bZeilenPrimaer ? m_nPrimaerAnz : m_nSekundaerAnz; }

int CUMatrix::GetDatenSpalten() const { return m_bZeilenPrimaer ? m_nSekundaerAnz : m_nPrimaerAnz; }

std::pair<int, int> CUMatrix::Index(int zeile, int spalte) const
{
    if (Opt().m_cSpaltenArt != m_cPrimaerArt) return {zeile, spalte};
    return {spalte, zeile};
}

// ---- building ----

void CUMatrix::Clear() { m_Zellen.Clear(); }

void CUMatrix::BuildFachgruppen()
{
    m_Fachgruppen.DeleteAll();
    if (const CElListe* faecher = TheDaten().GetListe('F')) {
        for (const auto& element : faecher->Elemente()) {
            const auto& fa = static_cast<const CFa&>(*element);
            if (!fa.m_strFachgruppe.empty()) {
                m_Fachgruppen.AddNoCase(fa.m_strFachgruppe);
            } else if (!fa.m_strName.empty()) {
                m_Fachgruppen.AddNoCase(fa.m_strName);
            }
        }
    }
    m_Fachgruppen.ResolveFaecher(false);
}

void CUMatrix::BuildKlassengruppen()
{
    m_Klassengruppen.clear();
    const CUMatrixOptionen& o = Opt();
    if (o.m_bKlaStundentafel == 0 && o.m_bKlaAbteilung == 0) return;
    const bool stundentafel = o.m_bKlaStundentafel != 0;
    const std::vector<CElement*> klassen = UMatrixAktiveElemente('K');
    const CElListe* gruppen = TheDaten().GetListe(stundentafel ? 'S' : 'M');
    if (gruppen == nullptr) return;
    for (const auto& element : gruppen->Elemente()) {
        if (element->IsGeloescht()) continue;
        CUMatrixGruppe gruppe;
        gruppe.m_strName = element->m_strName;
        gruppe.m_cArt = stundentafel ? 'S' : 'A';
        if (stundentafel) {
            gruppe.m_pStundentafel = static_cast<CStTafel*>(element.get());
        } else {
            gruppe.m_pAbteilung = static_cast<CAbt*>(element.get());
        }
        for (CElement* k : klassen) {
            auto* kla = static_cast<CKla*>(k);
            const bool passt = stundentafel ? UMatrixGleichOhneGross(UMatrixStundenplanName(*kla), gruppe.m_strName)
                                            : kla->IsInAbt(gruppe.m_pAbteilung);
            if (passt) gruppe.m_Klassen.push_back(kla);
        }
        if (!gruppe.m_Klassen.empty()) m_Klassengruppen.push_back(std::move(gruppe));
    }
}

void CUMatrix::Build(bool filter)
{
    const CUMatrixOptionen& o = Opt();
    BuildFachgruppen();
    BuildKlassengruppen();
    if (o.m_cZeilenArt == 'K' || o.m_cZeilenArt == 'L') {
        m_cPrimaerArt = o.m_cZeilenArt;
        m_cSekundaerArt = o.m_cSpaltenArt;
        m_bZeilenPrimaer = true;
    } else {
        m_cPrimaerArt = o.m_cSpaltenArt;
        m_cSekundaerArt = o.m_cZeilenArt;
        m_bZeilenPrimaer = false;
    }
    m_ElementIndex.clear();
    for (const char art : {m_cPrimaerArt, m_cSekundaerArt}) {
        const std::vector<CElement*> elemente = UMatrixAktiveElemente(art);
        for (std::size_t i = 0; i < elemente.size(); ++i) m_ElementIndex[elemente[i]] = static_cast<int>(i);
    }
    m_nPrimaerAnz = GetAnzahl(m_cPrimaerArt);
    m_nSekundaerAnz = GetAnzahl(m_cSekundaerArt);
    m_Zellen.Resize(m_nPrimaerAnz, m_nSekundaerAnz);
    if (m_nPrimaerAnz > 0 && m_nSekundaerAnz > 0) {
        auto zeileLeeren = [this](int i) {
            for (CUMatrixZelle& zelle : m_Zellen.Zeile(i)) zelle.Reset();
        };
        auto zeileSortieren = [this](int i) {
            for (CUMatrixZelle& zelle : m_Zellen.Zeile(i)) zelle.SortUnt();
        };
        if (IstKlassengruppenArt(m_cPrimaerArt)) {
            for (int i = 0; i < m_nPrimaerAnz; ++i) {
                zeileLeeren(i);
                for (CKla* kla : m_Klassengruppen[static_cast<std::size_t>(i)].m_Klassen) {
                    if (!kla->IsGeloescht()) AddElementUnt(i, kla, filter);
                }
                zeileSortieren(i);
            }
        } else {
            const std::vector<CElement*> elemente = UMatrixAktiveElemente(m_cPrimaerArt);
            for (std::size_t j = 0; j < elemente.size(); ++j) {
                const int i = static_cast<int>(j);
                zeileLeeren(i);
                AddElementUnt(i, elemente[j], filter);
                zeileSortieren(i);
            }
        }
    }
    BuildKoepfe(true);
    BuildKoepfe(false);
    m_bAufgebaut = true;
}

void CUMatrix::AddElementUnt(int primaer, CElement* element, bool filter)
{
    auto* stpEl = dynamic_cast<CStpEl*>(element);
    if (stpEl == nullptr) return;
    // A copy: a new lesson of a cell entry must not move the walk.
    const std::vector<CUnt*> unterrichte = stpEl->m_apUnterrichte;
    for (CUnt* unt : unterrichte) {
        if (unt != nullptr) AddUnt(primaer, *unt, filter, element);
    }
}

bool CUMatrix::InWoche(const CUnt& unt) const
{
    const int von = Opt().m_nWoche;
    const int bis = von + std::max(TheZeitraster().GetTage(), 1) - 1;
    // Any day of the week counts: a lesson valid only in the middle of the
    // week is valid in it.
    if (unt.m_pZeitbereich != nullptr) {
        for (int tag = von; tag <= bis; ++tag) {
            if (unt.m_pZeitbereich->ContainsDay(tag)) return true;
        }
        return false;
    }
    return unt.GetVonTag() <= bis && unt.GetBisTag() >= von;
}

int CUMatrix::SekundaerIndex(const CElement* element) const
{
    if (IstFachgruppenArt(m_cSekundaerArt)) return m_Fachgruppen.FindIndex(element->m_strName);
    if (IstKlassengruppenArt(m_cSekundaerArt)) return GetGruppenIndex(static_cast<const CKla*>(element));
    const auto it = m_ElementIndex.find(element);
    return it != m_ElementIndex.end() ? it->second : -1;
}

std::string CUMatrix::MengenText(const CUnt& unt, int wert) const
{
    const CUMatrixOptionen& o = Opt();
    if (o.m_bWerte != 0) return WertText(wert, 1);
    if (o.m_bUnr != 0) return std::to_string(unt.m_nNummer);
    if (TheMinutenEinstellungen().m_bMinutenModus) {
        return unt.m_pMinStd != nullptr ? MinutenText(unt.m_pMinStd->m_nMinuten) : std::string();
    }
    return TenthsText(unt.GetStunden10());
}

void CUMatrix::AddUnt(int primaer, CUnt& unt, bool filter, CElement* primaerEl)
{
    if (unt.IsGeloescht()) return;
    if (Opt().m_bWoche != 0 && !InWoche(unt)) return;
    const bool minuten = TheMinutenEinstellungen().m_bMinutenModus;
    const char zellArt = Opt().m_cZellArt;
    std::vector<CElement*> sekundaere;
    if (m_cSekundaerArt == 'F') sekundaere.assign(unt.m_apFa.begin(), unt.m_apFa.end());
    if (m_cSekundaerArt == 'K') sekundaere.assign(unt.m_apKla.begin(), unt.m_apKla.end());
    if (m_cSekundaerArt == 'L') sekundaere.assign(unt.m_apLe.begin(), unt.m_apLe.end());
    for (CElement* e : sekundaere) {
        if (e == nullptr || !UMatrixAktiv(*e)) continue;
        CFa* fa = nullptr;
        CKla* kla = nullptr;
        CLe* le = nullptr;
        for (CElement* bekannt : {primaerEl, e}) {
            if (bekannt->m_cArt == 'F') fa = static_cast<CFa*>(bekannt);
            if (bekannt->m_cArt == 'K') kla = static_cast<CKla*>(bekannt);
            if (bekannt->m_cArt == 'L') le = static_cast<CLe*>(bekannt);
        }
        const int sekundaer = SekundaerIndex(e);
        if (sekundaer < 0 || !m_Zellen.Hat(primaer, sekundaer)) continue;
        if (!unt.HasPaarInKoppZeile(primaerEl, e, 0)) continue;
        if (filter && !unt.HasElement(m_pAktElement, 0)) continue;
        CUMatrixZelle& zelle = m_Zellen.Zelle(primaer, sekundaer);

        const int stunden = minuten ? (unt.m_pMinStd != nullptr ? unt.m_pMinStd->m_nMinuten : 0) : unt.GetStunden10();
        const int wert = UntWertFuerPaar(&unt, primaerEl, e, Opt().m_bWoche != 0);
        const std::string menge = MengenText(unt, wert);

        // The elements of the cell kind of the lesson for the two known ones.
        auto naechstes = [&](int& weiter) -> CElement* {
            if (zellArt == 'L' && !unt.m_apLe.empty() && fa != nullptr && kla != nullptr) return unt.GetLeFuerFaKla(fa, kla, &weiter);
            if (zellArt == 'K' && !unt.m_apKla.empty() && fa != nullptr && le != nullptr) return unt.GetKlaFuerFaLe(fa, le, &weiter);
            if (zellArt == 'F' && !unt.m_apFa.empty() && kla != nullptr && le != nullptr) return unt.GetFaFuerPaar(kla, le, &weiter);
            return nullptr;
        };
        int weiter = 0;
        bool erstes = true;
        std::string erstesName;
        for (int schritt = 0; schritt < 256; ++schritt) {
            const int vorher = weiter;
            CElement* t = naechstes(weiter);
            if (t == nullptr) break;
            if (erstes) erstesName = t->m_strName;
            if (zelle.m_nTeile == 0) {
                zelle.m_strText = menge + "/" + t->m_strName;
            } else if (erstes) {
                zelle.m_strText += "\t" + menge + "/" + t->m_strName;
            } else {
                zelle.m_strText += "\t-/" + t->m_strName;
            }
            ++zelle.m_nTeile;
            erstes = false;
            if (weiter == vorher) break;
        }
        if (erstes && zelle.m_nTeile == 0) zelle.m_strText.clear();

        // A lesson counts once in a cell, also when a class group or a
        // subject-group line meets it twice.
        if (zelle.ContainsUnr(unt.m_nNummer)) continue;
        zelle.m_Unr.push_back(unt.m_nNummer);
        zelle.m_StdTexte.push_back(UMatrixStdText(unt, minuten));
        zelle.m_ElTexte.push_back(erstesName);
        zelle.m_nTextAnz = static_cast<int>(zelle.m_ElTexte.size());
        zelle.m_nStunden += stunden;
        zelle.m_nWert += wert;
    }
}

void CUMatrix::BuildKoepfe(bool zeilen)
{
    CUMatrixKopfListe& koepfe = zeilen ? m_ZeilenKoepfe : m_SpaltenKoepfe;
    koepfe.clear();
    const char art = zeilen ? Opt().m_cZeilenArt : Opt().m_cSpaltenArt;
    if (IstFachgruppenArt(art)) {
        for (int i = 0; i < m_Fachgruppen.GetSize(); ++i) AddKopf(zeilen, m_Fachgruppen.GetAt(i).m_strName, 'F', i);
        return;
    }
    if (IstKlassengruppenArt(art)) {
        for (std::size_t i = 0; i < m_Klassengruppen.size(); ++i) {
            AddKopf(zeilen, m_Klassengruppen[i].m_strName, m_Klassengruppen[i].m_cArt, static_cast<int>(i));
        }
        return;
    }
    const std::vector<CElement*> elemente = UMatrixAktiveElemente(art);
    for (std::size_t i = 0; i < elemente.size(); ++i) {
        AddKopf(zeilen, elemente[i]->m_strName, elemente[i]->m_cArt, static_cast<int>(i));
    }
}

// ---- cells ----

CUMatrixZelle* CUMatrix::GetZelle(int zeile, int spalte, bool partner)
{
    return const_cast<CUMatrixZelle*>(std::as_const(*this).GetZelle(zeile, spalte, partner));
}

const CUMatrixZelle* CUMatrix::GetZelle(int zeile, int spalte, bool partner) const
{
    if (IsLeer() || zeile < 0 || spalte < 0) return nullptr;
    const auto [p, s] = Index(zeile, spalte);
    const CUMatrixZellen& tabelle = partner ? m_VglZellen : m_Zellen;
    return tabelle.Hat(p, s) ? &tabelle.Zelle(p, s) : nullptr;
}

int CUMatrix::GetZellStunden(int zeile, int spalte, bool partner) const
{
    const CUMatrixZelle* zelle = GetZelle(zeile, spalte, partner);
    return zelle != nullptr ? zelle->m_nStunden : 0;
}

int CUMatrix::GetZellWert(int zeile, int spalte, bool partner) const
{
    const CUMatrixZelle* zelle = GetZelle(zeile, spalte, partner);
    return zelle != nullptr ? zelle->m_nWert : 0;
}

int CUMatrix::GetZellTextAnzahl(int zeile, int spalte, bool partner) const
{
    const CUMatrixZelle* zelle = GetZelle(zeile, spalte, partner);
    return zelle != nullptr ? zelle->m_nTextAnz : 0;
}

int CUMatrix::GetZellUntAnzahl(int zeile, int spalte, bool partner) const
{
    const CUMatrixZelle* zelle = GetZelle(zeile, spalte, partner);
    return zelle != nullptr ? static_cast<int>(zelle->m_Unr.size()) : 0;
}

int CUMatrix::GetZellUnr(int zeile, int spalte, int position, bool partner) const
{
    const CUMatrixZelle* zelle = GetZelle(zeile, spalte, partner);
    if (zelle == nullptr || position < 0 || position >= static_cast<int>(zelle->m_Unr.size())) return 0;
    return zelle->m_Unr[static_cast<std::size_t>(position)];
}

std::string CUMatrix::GetZellText(int zeile, int spalte, int position, bool partner) const
{
    const CUMatrixZelle* zelle = GetZelle(zeile, spalte, partner);
    if (zelle == nullptr || position < 0 || position >= static_cast<int>(zelle->m_ElTexte.size())) return {};
    return zelle->m_ElTexte[static_cast<std::size_t>(position)];
}

bool CUMatrix::ZelleHatUnr(int nummer, int zeile, int spalte) const
{
    const CUMatrixZelle* zelle = GetZelle(zeile, spalte);
    return zelle != nullptr && zelle->ContainsUnr(nummer);
}

CElement* CUMatrix::GetZellUnt(int zeile, int position, int spalte, CUnt*& unt, bool nurUnt)
{
    unt = nullptr;
    const CUMatrixZelle* zelle = GetZelle(zeile, spalte);
    if (zelle == nullptr) {
        m_pAktElement = nullptr;
        return nullptr;
    }
    if (position < 0 || position >= static_cast<int>(zelle->m_Unr.size())) return nullptr;
    unt = GetUntListe() != nullptr ? GetUntListe()->FindByNr(zelle->m_Unr[static_cast<std::size_t>(position)], 0) : nullptr;
    if (nurUnt) return nullptr;
    m_pAktElement = FindZellElement(unt, zeile, spalte);
    return m_pAktElement;
}

CElement* CUMatrix::FindZellElement(const CUnt* unt, int zeile, int spalte) const
{
    if (unt == nullptr) return nullptr;
    CElement* elemente[2] = {nullptr, nullptr};
    CFachAuswahl* fachgruppen[2] = {nullptr, nullptr};
    CUMatrixGruppe* gruppen[2] = {nullptr, nullptr};
    GetZeilenElement(zeile + 1, elemente[0], fachgruppen[0], gruppen[0]);
    GetSpaltenElement(spalte + 1, elemente[1], fachgruppen[1], gruppen[1]);
    const char arten[2] = {Opt().m_cZeilenArt, Opt().m_cSpaltenArt};
    CFa* fa = nullptr;
    CFachAuswahl* fachgruppe = nullptr;
    CKla* kla = nullptr;
    CUMatrixGruppe* gruppe = nullptr;
    CLe* le = nullptr;
    for (int i = 0; i < 2; ++i) {
        if (arten[i] == 'F') {
            fa = static_cast<CFa*>(elemente[i]);
            fachgruppe = fachgruppen[i];
        } else if (arten[i] == 'K') {
            kla = static_cast<CKla*>(elemente[i]);
            gruppe = gruppen[i];
        } else if (arten[i] == 'L') {
            le = static_cast<CLe*>(elemente[i]);
        }
    }
    const std::vector<CFa*> faecher = fachgruppe != nullptr ? fachgruppe->m_apFaecher : std::vector<CFa*>{fa};
    const std::vector<CKla*> klassen = gruppe != nullptr ? gruppe->m_Klassen : std::vector<CKla*>{kla};
    switch (Opt().m_cZellArt) {
        case 'L':
            if (unt->m_apLe.empty()) return nullptr;
            for (CFa* f : faecher) {
                for (CKla* k : klassen) {
                    if (f == nullptr || k == nullptr) continue;
                    if (CLe* t = unt->GetLeFuerFaKla(f, k)) return t;
                }
            }
            return nullptr;
        case 'K':
            if (unt->m_apKla.empty() || le == nullptr || gruppe != nullptr) return nullptr;
            for (CFa* f : faecher) {
                if (f == nullptr) continue;
                if (CKla* k = unt->GetKlaFuerFaLe(f, le)) return k;
            }
            return nullptr;
        case 'F':
            if (unt->m_apFa.empty() || le == nullptr || fachgruppe != nullptr) return nullptr;
            for (CKla* k : klassen) {
                if (k == nullptr) continue;
                if (CFa* f = unt->GetFaFuerPaar(k, le)) return f;
            }
            return nullptr;
        default: return nullptr;
    }
}

CElement* CUMatrix::SetAktZelle(int gridZeile, int gridSpalte, CUnt*& unt)
{
    unt = nullptr;
    m_nAktGridZeile = gridZeile;
    m_nAktGridSpalte = gridSpalte;
    const int zeile = gridZeile - Opt().m_nKopfZeilen;
    const int spalte = gridSpalte - Opt().m_nKopfSpalten;
    m_nAktZeile = zeile;
    m_nAktSpalte = spalte;
    if (zeile < 0 || spalte < 0) return m_pAktElement;
    const CUMatrixZelle* zelle = GetZelle(zeile, spalte);
    if (zelle != nullptr && !zelle->m_Unr.empty()) return GetZellUnt(zeile, 0, spalte, unt, false);
    m_pAktElement = nullptr;
    return nullptr;
}

CUMatrixZelle* CUMatrix::GetAktZelle() { return GetZelle(m_nAktZeile, m_nAktSpalte); }

int CUMatrix::TakeAktIndex()
{
    const int index = m_nAktIndex;
    m_nAktIndex = 0;
    return index;
}

void CUMatrix::SetZelle(int zeile, int spalte, const CUMatrixZelle& zelle)
{
    if (CUMatrixZelle* ziel = GetZelle(zeile, spalte)) *ziel = zelle;
}

void CUMatrix::SetZellText(int zeile, int spalte, int position, std::string_view text)
{
    CUMatrixZelle* zelle = GetZelle(zeile, spalte);
    if (zelle == nullptr || position < 0 || position >= static_cast<int>(zelle->m_ElTexte.size())) return;
    zelle->m_ElTexte[static_cast<std::size_t>(position)] = text;
}

// ---- headers ----

int CUMatrix::GetKopfIndex(int index, bool zeilen) const
{
    const CUMatrixKopfListe& koepfe = Koepfe(zeilen);
    for (std::size_t i = 0; i < koepfe.size(); ++i) {
        if (koepfe[i].m_nIndex == index) return static_cast<int>(i);
    }
    return -1;
}

int CUMatrix::GetKopfStatus(int index, bool zeilen) const
{
    const int i = GetKopfIndex(index, zeilen);
    return i < 0 ? -1 : Koepfe(zeilen)[static_cast<std::size_t>(i)].m_nQuelle;
}

std::string CUMatrix::GetKopfName(int index, bool zeilen) const
{
    const int i = GetKopfIndex(index, zeilen);
    return i < 0 ? std::string() : Koepfe(zeilen)[static_cast<std::size_t>(i)].m_strName;
}

std::string CUMatrix::GetKopfSumme(int index, bool zeilen) const
{
    const int i = GetKopfIndex(index, zeilen);
    return i < 0 ? std::string() : Koepfe(zeilen)[static_cast<std::size_t>(i)].m_strSumme;
}

std::string CUMatrix::GetKopfVglSumme(int index, bool zeilen) const
{
    const int i = GetKopfIndex(index, zeilen);
    return i < 0 ? std::string() : Koepfe(zeilen)[static_cast<std::size_t>(i)].m_strVglSumme;
}

void CUMatrix::SetKopfSumme(int index, std::string_view text, bool zeilen)
{
    const int i = GetKopfIndex(index, zeilen);
    if (i < 0) return;
    (zeilen ? m_ZeilenKoepfe : m_SpaltenKoepfe)[static_cast<std::size_t>(i)].m_strSumme = text;
}

void CUMatrix::SetKopfGridZeile(int index, int gridZeile, bool partner)
{
    const int i = GetKopfIndex(index, true);
    if (i < 0) return;
    CUMatrixKopf& kopf = m_ZeilenKoepfe[static_cast<std::size_t>(i)];
    (partner ? kopf.m_nVglGridZeile : kopf.m_nGridZeile) = gridZeile;
}

int CUMatrix::GetKopfVglGridZeile(int index) const
{
    const int i = GetKopfIndex(index, true);
    return i < 0 ? -1 : m_ZeilenKoepfe[static_cast<std::size_t>(i)].m_nVglGridZeile;
}

int CUMatrix::FindKopfByGridZeile(int gridZeile, bool zeilen) const
{
    for (const CUMatrixKopf& kopf : Koepfe(zeilen)) {
        if (kopf.m_nGridZeile == gridZeile) return kopf.m_nIndex;
    }
    return -1;
}

int CUMatrix::FindKopfByVglGridZeile(int gridZeile, bool zeilen) const
{
    for (const CUMatrixKopf& kopf : Koepfe(zeilen)) {
        if (kopf.m_nVglGridZeile == gridZeile) return kopf.m_nIndex;
    }
    return -1;
}

void CUMatrix::AddKopf(bool zeilen, std::string_view name, char art, int index)
{
    CUMatrixKopf kopf;
    kopf.m_strName = name;
    kopf.m_cArt = art;
    kopf.m_nIndex = index;
    (zeilen ? m_ZeilenKoepfe : m_SpaltenKoepfe).push_back(std::move(kopf));
}

CUMatrix& TheUMatrix() { return TheSchule().Teil<CUMatrix>(); }
