// A lesson seen from one element: the coupling lines the element takes part
// in, their merged elements and texts, substitution planning's changes and
// the lesson's colours.

#include "model/untelemente.h"

#include <algorithm>

#include "base/zeigermenge.h"
#include "model/alias.h"
#include "model/elementetext.h"
#include "model/fa.h"
#include "model/gru.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untdatenbank.h"
#include "model/vertretungsdienste.h"
#include "model/wal.h"
#include "model/zeigerposition.h"
#include "model/zeitraster.h"

namespace {

// The ElementeText options of the classes' texts.
constexpr int kTextNurZeitplan = CAliasIter::kNurStundenplan;  // aliases that replace the short name in the timetable

// The position of the subject of the student's first course entry of the
// lesson that names one; 0 when none.
int KursFachPosition(const CStudent& student, const CUnt& unt)
{
    for (const auto& wal : student.m_apWahlen) {
        if (wal->m_pKurs == &unt && wal->m_pFa != nullptr) return PositionInArray(wal->m_pFa, unt.m_apFa);
        for (const CWalEintrag& eintrag : wal->m_aEintraege) {
            if (eintrag.m_pKurs == &unt && eintrag.m_pFa != nullptr) return PositionInArray(eintrag.m_pFa, unt.m_apFa);
        }
    }
    return 0;
}

// One of the line's classes has the class's print main class.
bool GleicheHauptklasse(const CUnt& unt, const CKoppZeile& zeile, const CKla& kla)
{
    if (kla.m_strHauptklasse.empty()) return false;
    return std::any_of(zeile.m_aKlaIndex.begin(), zeile.m_aKlaIndex.end(), [&](std::uint8_t index) {
        const CKla* andere = unt.GetKla(index);
        return andere != nullptr && andere->m_strHauptklasse == kla.m_strHauptklasse;
    });
}

std::vector<CElement*> AlsElemente(const std::vector<CKla*>& klassen)
{
    return {klassen.begin(), klassen.end()};
}

// The first element substitution planning gives to the entry's line of the
// kind; null when it gives none or nothing can ask.
CElement* GegebenesElement(const CUntElementeEintrag& eintrag, char art)
{
    const CUntElemente* elemente = eintrag.m_pElemente;
    IVertretungsDienste* dienste = GetVertretungsDienste();
    if (dienste == nullptr || elemente == nullptr || elemente->m_pVtrZustand == nullptr || elemente->m_pUnt == nullptr) {
        return nullptr;
    }
    const std::vector<CElement*> gegeben =
        dienste->GetZeilenElemente(*elemente->m_pVtrZustand, *elemente->m_pUnt, eintrag.m_nZeile, art);
    return gegeben.empty() ? nullptr : gegeben.front();
}

}  // namespace

// ---- The lesson fills the collection -------------------------------------

void CUnt::FillElemente(CUntElemente& elemente, int optionen)
{
    const CElement* element = elemente.m_pElement;
    if (element == nullptr) return;
    if (elemente.m_nTag != 0) {
        elemente.m_nStunde =
            static_cast<std::uint16_t>(TheZeitraster().GetStundenNrZuDatum(elemente.m_nTag, elemente.m_nPeriode));
    }
    if (IsUntDbModus()) {
        elemente.m_pStd = FindStdBySlot(elemente.m_nDbTag, elemente.m_nDbBeginn);
    } else {
        elemente.m_pStd = elemente.m_nStunde > 0 ? GetStd(elemente.m_nStunde) : nullptr;
    }
    const CUntStd* std = elemente.m_pStd;

    const int r = element->m_cArt == 'R' && std != nullptr ? PositionInArray(element, std->m_apRaeume) : 0;
    int k = PositionInArray(element, m_apKla);
    if (k == 0 && element->m_cArt == 'K') {
        for (const CKla* weitere : elemente.m_apWeitereKlassen) {
            k = PositionInArray(weitere, m_apKla);
            if (k != 0) break;
        }
    }
    const int t = PositionInArray(element, m_apLe);
    int s = PositionInArray(element, m_apFa);
    const auto* student = element->m_cArt == 'T' ? dynamic_cast<const CStudent*>(element) : nullptr;
    if (student != nullptr) {
        k = PositionInArray(student->m_pKlasse, m_apKla);
        if (s == 0) s = KursFachPosition(*student, *this);
    }
    const auto* kla = element->m_cArt == 'K' ? dynamic_cast<const CKla*>(element) : nullptr;
    const bool keinePosition = t == 0 && s == 0 && r == 0 && k == 0;

    for (std::size_t i = 0; i < m_aKoppZeilen.size(); ++i) {
        const CKoppZeile& zeile = m_aKoppZeilen[i];
        bool passt = false;
        if (!(keinePosition && IstVertretungAktiv())) {
            const bool klassePasst =
                k == 0 ||
                std::find(zeile.m_aKlaIndex.begin(), zeile.m_aKlaIndex.end(), k) != zeile.m_aKlaIndex.end() ||
                (kla != nullptr && (optionen & 2) == 0 && GleicheHauptklasse(*this, zeile, *kla));
            passt = (t == 0 || zeile.m_nLeIndex == t) && (s == 0 || zeile.m_nFaIndex == s) &&
                    (r == 0 || zeile.m_nRaumIndex == r) && klassePasst;
        }
        if (!passt && (optionen & 1) == 0) continue;

        CUntElementeEintrag& eintrag = elemente.m_aEintraege.emplace_back();
        eintrag.m_nZustand = passt ? CUntElementeEintrag::kPasst : 0;
        eintrag.m_nZeile = static_cast<std::int32_t>(i);
        eintrag.m_pElemente = &elemente;
        eintrag.m_pLe = GetLe(zeile.m_nLeIndex);
        eintrag.m_pFa = GetFa(zeile.m_nFaIndex);
        eintrag.m_pGeplRaum = GetGeplRaum(zeile.m_nRaumIndex);
        eintrag.m_pZeilenRaum = eintrag.m_pGeplRaum;
        if (std != nullptr && zeile.m_nRaumIndex > 0 && zeile.m_nRaumIndex <= std->m_apRaeume.size()) {
            eintrag.m_pPlatzRaum = std->m_apRaeume[zeile.m_nRaumIndex - 1U];
        }
        for (const std::uint8_t index : zeile.m_aKlaIndex) {
            if (CKla* klasse = GetKla(index)) {
                eintrag.m_apKla.push_back(klasse);
                if (passt) PtrArrayAddUnique(elemente.m_apKla, klasse);
            }
        }
        eintrag.BuildKlassenText(0);
        eintrag.m_nSchueler1 = zeile.m_nSchueler1;
        eintrag.m_nSchueler2 = zeile.m_nSchueler2;
        eintrag.m_strText = zeile.m_strText1;
        if (passt) {
            PtrArrayAddUnique(elemente.m_apFa, eintrag.m_pFa);
            PtrArrayAddUnique(elemente.m_apLe, eintrag.m_pLe);
            PtrArrayAddUnique(elemente.m_apGeplRaeume, eintrag.m_pGeplRaum);
            PtrArrayAddUnique(elemente.m_apZeilenRaeume, eintrag.m_pZeilenRaum);
            PtrArrayAddUnique(elemente.m_apPlatzRaeume, eintrag.m_pPlatzRaum);
        }
    }
    const std::vector<CElement*> klassen = AlsElemente(elemente.m_apKla);
    elemente.m_strKlassenSortiert =
        ElementeText('K', klassen, CAliasIter::kAktuellePeriode, kTextNurZeitplan | kElTextNurAlias);
    elemente.m_strKlassen = ElementeText('K', klassen, CAliasIter::kAktuellePeriode, kTextNurZeitplan);
}

// ---- The collection -------------------------------------------------------

void CUntElemente::Fill(CUnt* unt, int optionen)
{
    m_pUnt = unt;
    m_pStd = nullptr;
    m_strKlassen.clear();
    m_strKlassenSortiert.clear();
    m_aEintraege.clear();
    m_apKla.clear();
    m_apLe.clear();
    m_apFa.clear();
    m_apPlatzRaeume.clear();
    m_apGeplRaeume.clear();
    m_apZeilenRaeume.clear();
    m_nZustand &= static_cast<std::uint8_t>(~(kBeteiligt | kVertretung));
    if (unt != nullptr) {
        m_nZustand |= kBeteiligt | kVertretung;
        unt->FillElemente(*this, optionen);
    }
    MarkVertretung();
}

void CUntElemente::MarkVertretung()
{
    if ((m_nOptionen & kMitVertretung) == 0 || !IstVertretungAktiv() || m_pElement == nullptr || m_nTag == 0) return;
    if (m_pUnt == nullptr) m_nZustand &= static_cast<std::uint8_t>(~kVertretung);
    const std::vector<CVertretungSicht> vertretungen =
        GetVertretungsDienste()->GetVertretungen(m_nTag, m_nPeriode, m_pUnt);
    if (vertretungen.empty()) return;
    m_nZustand &= static_cast<std::uint8_t>(~kVertretung);
    const CElement* element = m_pElement;
    const auto enthalten = [element](const std::vector<CElement*>& liste) {
        return std::find(liste.begin(), liste.end(), element) != liste.end();
    };
    for (const CVertretungSicht& vtr : vertretungen) {
        if (element == vtr.m_pVertreter || element == vtr.m_pVertreterRaum || enthalten(vtr.m_apNeueKlassen)) {
            m_nZustand |= kVertretung;
        }
        if (m_pUnt == nullptr || vtr.m_nUntNummer == m_pUnt->m_nNummer) {
            if (element == vtr.m_pVertretenerLe || element == vtr.m_pErsetzterRaum || enthalten(vtr.m_apEntfallKlassen)) {
                m_nZustand &= static_cast<std::uint8_t>(~kBeteiligt);
            } else {
                m_nZustand |= kVertretung;
            }
        }
    }
}

int CUntElemente::GetFarben()
{
    m_nFarbeGefunden = 0;
    const auto nimm = [this](std::uint32_t vordergrund, std::uint32_t hintergrund) {
        m_nVordergrund = vordergrund;
        m_nHintergrund = hintergrund;
        m_nFarbeGefunden = 1;
        return 1;
    };
    const auto eigene = [](const CElement* element) {
        return element != nullptr && (element->m_nFlags1 & CElement::kEigeneFarben) != 0;
    };
    if (m_pUnt != nullptr) {
        if ((m_pUnt->m_nFlags2 & CUnt::kEigeneFarben) != 0) return nimm(m_pUnt->m_nVordergrund, m_pUnt->m_nHintergrund);
        if (eigene(m_pUnt->m_pGru)) return nimm(m_pUnt->m_pGru->m_nVordergrund, m_pUnt->m_pGru->m_nHintergrund);
    }
    const auto erstes = [&](const auto& liste) -> const CElement* {
        const auto it = std::find_if(liste.begin(), liste.end(), eigene);
        return it == liste.end() ? nullptr : *it;
    };
    for (const CElement* element : {erstes(m_apFa), erstes(m_apKla), erstes(m_apLe), erstes(m_apGeplRaeume)}) {
        if (element != nullptr) return nimm(element->m_nVordergrund, element->m_nHintergrund);
    }
    return 0;
}

int CUntElemente::GetVertretungsElemente(const CVtrZustand& zustand, std::vector<CElement*>& liste) const
{
    liste.clear();
    IVertretungsDienste* dienste = GetVertretungsDienste();
    if (dienste == nullptr || m_pUnt == nullptr) return 0;
    for (const CUntElementeEintrag& eintrag : m_aEintraege) {
        if ((eintrag.m_nZustand & CUntElementeEintrag::kPasst) == 0) continue;
        const std::vector<CElement*> gegeben = dienste->GetZeilenElemente(zustand, *m_pUnt, eintrag.m_nZeile, 0);
        liste.insert(liste.end(), gegeben.begin(), gegeben.end());
    }
    return static_cast<int>(liste.size());
}

// ---- One line -----------------------------------------------------------

void CUntElementeEintrag::BuildKlassenText(int optionen)
{
    int flags = kTextNurZeitplan;
    if ((optionen & kKlOhneAlias) != 0) flags |= kElTextOhneAlias;
    if ((optionen & kKlGruppiert) != 0) flags |= kElTextGruppiert;
    std::vector<CElement*> a = AlsElemente(m_apKla);
    std::vector<CElement*> b;
    const CUntElemente* elemente = m_pElemente;
    if (IstVertretungAktiv() && elemente != nullptr && elemente->m_pVtrZustand != nullptr && elemente->m_pUnt != nullptr) {
        a = GetVertretungsDienste()->GetZeilenElemente(*elemente->m_pVtrZustand, *elemente->m_pUnt, m_nZeile, 'K');
        b = AlsElemente(m_apKla);
        PtrArrayRemoveEach(b, a);
    }
    m_strKlassen = ElementeText('K', a, CAliasIter::kAktuellePeriode, flags);
    if (!b.empty()) m_strKlassen += " (" + ElementeText('K', b, CAliasIter::kAktuellePeriode, flags) + ")";
}

std::string CUntElementeEintrag::GetText(int optionen) const
{
    int textFlags = 0;
    if ((optionen & kTxtAlias) != 0) textFlags = (optionen & kTxtAliasNur2) != 0 ? 2 : 2 | 4;
    const CUntElemente* elemente = m_pElemente;
    const bool mitZustand = elemente != nullptr && elemente->m_pVtrZustand != nullptr && elemente->m_pUnt != nullptr &&
                            GetVertretungsDienste() != nullptr;

    std::string text;
    const auto element = [&](const CElement* eigenes, char art) {
        if (eigenes == nullptr) return;
        const CElement* gezeigt = eigenes;
        if (mitZustand) {
            if (const CElement* gegeben = GegebenesElement(*this, art)) gezeigt = gegeben;
            if (gezeigt == eigenes &&
                GetVertretungsDienste()->IstZeileEntfallen(*elemente->m_pVtrZustand, *elemente->m_pUnt, m_nZeile)) {
                return;
            }
        }
        text += ElementText(gezeigt, false, textFlags);
        if (gezeigt != eigenes) text += "(" + ElementText(eigenes, false, textFlags) + ")";
        text += ", ";
    };
    element(m_pLe, 'L');
    element(m_pFa, 'F');

    if (m_pGeplRaum != nullptr) {
        const CElement* gezeigt = m_pPlatzRaum;
        if (mitZustand && IstVertretungAktiv() && !IsUntDbModus()) {
            if (const CElement* gegeben = GegebenesElement(*this, 'R')) gezeigt = gegeben;
        }
        if (gezeigt == m_pPlatzRaum) {
            text += ElementName(m_pPlatzRaum);
            if ((optionen & kTxtOhneKlammerRaum) == 0 && m_pGeplRaum != m_pPlatzRaum) {
                text += " (" + m_pGeplRaum->m_strName + ")";
            }
        } else {
            text += ElementName(gezeigt) + " ";
            if ((optionen & kTxtOhneKlammerRaum) == 0 && m_pPlatzRaum != nullptr && m_pPlatzRaum != gezeigt) {
                text += "(" + m_pPlatzRaum->m_strName + ")";
            }
        }
        text += ", ";
    }
    if (text.size() >= 2) text.resize(text.size() - 2);
    return text;
}
