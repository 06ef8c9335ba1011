// The pass of a class or student over the slots of the week: its set-up and
// working weights, the walk, the day-request cost, the count preview, the
// week-sequence rule and the class rules of one slot.

#include <algorithm>

#include "base/tageswerte.h"
#include "base/zeitwunscharray.h"
#include "model/kla.h"
#include "model/opteinstellungen.h"
#include "model/klgruppentabelle.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untschueler.h"
#include "model/untstd.h"
#include "model/zeitraster.h"
#include "optimiser/elstunde.h"
#include "optimiser/optimierung.h"
#include "optimiser/slotbewertung.h"
#include "optimiser/slotbewertung_helfer.h"
#include "optimiser/totaldiaghaken.h"
#include "base/zeitbereich.h"

namespace {

constexpr int kKlaVollesGewicht = 256;
constexpr int kKlaSchuelerAnteil = 50;
constexpr int kKlaKollisionsBonus = 30;
constexpr int kKlaInnenKosten = 50;
constexpr int kKlaAusgleich = 3;

bool KlaZifferStufe(char c) { return c >= '1' && c < 'A'; }

}  // namespace

void CBewertung::KlassenDurchlauf(CKla& element)
{
    if (Opt().TestZeichen(38) == 'B') {
        KlassenDurchlaufAlt(element);
        return;
    }
    KlassenElementDurchlauf(element);
}

void CBewertung::KlassenDurchlaufAlt(CKla& element)
{
    m_bAlt = true;
    KlassenElementDurchlauf(element);
    m_bAlt = false;
}

void CBewertung::KlassenElementDurchlauf(CKla& element)
{
    m_pElement = &element;
    DurchlaufInit(element.m_cArt == 'T' ? 'T' : 'K');
    const char woche = m_pUnt->m_OptDaten.m_cWoche;
    const bool folge = m_bAlt ? (woche == '1' || woche == '5' || woche == '9')
                              : (m_pUnt->m_OptDaten.m_nFolgePosition & 0x0D) != 0;
    if (folge) m_bErsteGesehen = m_bZweiteGesehen = m_bDritteGesehen = false;
    const CKlGruppenTabelle* stufen = element.m_cKlGruppe > '0' ? element.m_pGruppenTabelle : nullptr;
    const COptimierung& opt = Opt();
    const bool ort = (element.m_Planung.m_nBewOptionen & CStpElPlanung::kOrt) != 0;
    m_nSumme = 0;
    for (int s = 1; s <= m_nN; ++s) {
        // The neighbours are read only by the rules after the first stop.
        NaechsteStundeKern(m_cArt);
        const bool nachbarn = folge || s == m_nN;
        if (nachbarn) NaechsteStundeNachbarn();
        m_nStufenByte = stufen != nullptr && static_cast<std::size_t>(s) < stufen->m_aStunden.size()
                            ? stufen->m_aStunden[static_cast<std::size_t>(s)]
                            : 0;
        CSlotWert& zelle = Zelle(s);
        m_nWert = zelle.m_nWert + m_nHalbKosten;
        Melden(0, m_nWert, 1);
        if (folge) {
            if (m_bAlt) {
                FolgeGruppenRegel();
            } else {
                WochenfolgeRegel();
            }
            Melden(31, m_nWert, 0);
        }
        if ((m_pRec->m_nZustand & elstunde::kDoppel1) != 0) zelle.m_nFlags |= CSlotWert::kErsteStunde;
        if ((m_pRec->m_nZustand & elstunde::kDoppel2) != 0) zelle.m_nFlags |= CSlotWert::kZweiteStunde;
        const auto abbruch = [&]() {
            if (m_nWert <= slotwert::kAbbruch) return false;
            Speichern(slotwert::kUnmoeglich);
            return true;
        };
        if (abbruch()) continue;
        if (!nachbarn) NaechsteStundeNachbarn();
        if (opt.m_bSlotBewertung != 0 && opt.m_nSchlechtModus == 1) MerkeTauschKandidat(m_pRec->m_pUnt, s);
        ZaehlerVorschau();
        if (ort && (m_pZr->m_nFlags & CZrZeiten::kErsteHalbtag) != 0 && opt.m_bAussenHalbtag) {
            OrtHalbtag();
            if (abbruch()) continue;
        }
        KlassenRegeln();
        if (abbruch()) continue;
        Schlussregeln();
        Speichern(m_nWert > slotwert::kAbbruch ? slotwert::kUnmoeglich : m_nWert);
    }
}

void CBewertung::Speichern(int wert)
{
    Zelle(m_nS).m_nWert = wert;
    m_nSumme += wert;
}

void CBewertung::DurchlaufInit(char art)
{
    const COptimierung& opt = Opt();
    m_cArt = art;
    m_pKlaLe = art == 'R' ? nullptr : static_cast<CKlaLe*>(m_pElement);
    WegMerken();
    m_nS = 0;
    m_pZr = nullptr;
    m_pRec = Eintrag(0);
    m_pZrC = Zr(m_nStunde);
    m_pRecC = Eintrag(m_nStunde);
    if (m_pUnt == nullptr && HatUnt(m_pRecC)) m_pUnt = m_pRecC->m_pUnt;
    m_nLeerBonus = 0;
    m_nDuenneTage = -1;
    m_G.m_nOrt = W(15);
    m_G.m_nOrtSchritt = W(15) / 8;
    const bool klasse = art == 'K' || art == 'T';
    if (klasse && !Setzen() && m_pRecC != nullptr && m_nStunde > 0) {
        CSlotWert& zelleC = Zelle(m_nStunde);
        if ((m_pRecC->m_nZustand & elstunde::kDoppel1) != 0) zelleC.m_nFlags |= CSlotWert::kErsteStunde;
        if ((m_pRecC->m_nZustand & elstunde::kDoppel2) != 0) zelleC.m_nFlags |= CSlotWert::kZweiteStunde;
    }
    int a = kKlaVollesGewicht;
    const CStpElPlanung& plan = m_pElement->m_Planung;
    const int w = m_pElement->m_nWochenStunden;
    const int p = plan.m_nGesetzt;
    if (opt.m_bSetzLaeufe && w > 0 && p < w) {
        const int f = p * kKlaVollesGewicht / w;
        if (f > kKlaVollesGewicht / 2) {
            a = 2 * f - kKlaVollesGewicht;
        } else {
            a = 0;
            const std::uint32_t frei = m_pKlaLe != nullptr ? m_pKlaLe->m_TagesWerte.m_Frei[0] : 0;
            if (TagesCode(frei, CTagesWerte::kFreieTage) == 0) m_nLeerBonus = 3;
        }
        if (plan.m_nAnteilGrenze < w / 5) a = f;
        if (plan.m_nAnteilGrenze == 0 && a < 20) a = 20;
    }
    if (klasse) {
        KlassenGewichte(a);
        if (art == 'T') SchuelerAnteil();
    } else {
        LehrerGewichte(a);
    }
    m_nTag = 0;
    m_nTagWort = 0;
}

void CBewertung::KlassenGewichte(int a)
{
    CArbeitsGewichte& g = m_G;
    g.m_nFreiSchnitt = (W(11) + W(12) + W(13) + W(14)) / 4;
    g.m_nGKenn = W(30);
    g.m_nLetzteWahl = W(11);
    g.m_nLetzteRand = W(13);
    g.m_nRandWahl = W(12);
    g.m_nRandRand = W(14);
    g.m_nStarkBonus = a == kKlaVollesGewicht ? 8 * W(1) : a * 8 * W(1) / 512;
    g.m_nHohl = a == kKlaVollesGewicht ? W(35) : a * W(35) / 1024;
    if ((m_pElement->m_Planung.m_nBewOptionen & CStpElPlanung::kOhneHohlGewicht) != 0) g.m_nHohl = 0;
    g.m_nTageszahl = W(7);
    g.m_nTageszahlSkaliert = a * W(7) / 256;
    g.m_nBonus = a * W(1) / 256;
    g.m_nTagBonus = a * (W(1) / 4) / 256;
    g.m_nTagBonusStark = a * W(1) / 256;
    g.m_nMittagBonus = a * (W(8) / 4) / 256;
    const char modus = Zustand().m_cModus;
    if (m_pUnt == nullptr) {
        const COptimierung& opt = Opt();
        g.m_nOhneUnt = slotwert::kUnmoeglich;
        if (!opt.m_bManuell && opt.m_bSlotBewertung == 0 && (modus == 'M' || modus == 'D')) g.m_nOhneUnt = modus == 'M' ? W(35) : 0;
        g.m_bNachbarBelegt = false;
        if (m_nStunde > 0) {
            const CZrStunde* c = Zr(m_nStunde);
            if (c != nullptr && (c->m_nFlags & CZrZeiten::kErsteHalbtag) == 0) g.m_bNachbarBelegt |= HatUnt(Eintrag(m_nStunde - 1));
            if (c != nullptr && (c->m_nFlags & CZrZeiten::kLetzteHalbtag) == 0) g.m_bNachbarBelegt |= HatUnt(Eintrag(m_nStunde + 1));
        }
        return;
    }
    g.m_nMittag = W(8);
    g.m_nEinzel = a * 60 / 256;
    g.m_nEinzelWunsch = g.m_nEinzel + W(1);
    g.m_nTagSperre = slotwert::kUnmoeglich;
    g.m_nTagWeich = W(1);
    g.m_nFolge = W(9);
    g.m_nFolgeViertel = W(9) / 4;
    g.m_nWunschKosten = W(1) / 4;
    m_bEinzelNachbar = false;
    if (modus == 'D' && m_pRecC != nullptr && m_nStunde > 0) {
        const CZrStunde* c = Zr(m_nStunde);
        if (c != nullptr && (m_pRecC->m_nZustand & (elstunde::kDoppel1 | elstunde::kDoppel2)) == 0) {
            m_bEinzelNachbar = ((c->m_nFlags & CZrZeiten::kErsteHalbtag) == 0 && !HatUnt(Eintrag(m_nStunde - 1))) ||
                               ((c->m_nFlags & CZrZeiten::kLetzteHalbtag) == 0 && !HatUnt(Eintrag(m_nStunde + 1)));
        }
    }
}

void CBewertung::SchuelerAnteil()
{
    m_nAnteil = kKlaSchuelerAnteil;
    const auto* student = static_cast<const CStudent*>(m_pElement);
    const CKla* kla = student->m_pKlasse;
    if (kla == nullptr) return;
    const int n = kla->m_nMaennlich + kla->m_nWeiblich;
    if (n != 0) m_nAnteil = student->m_Planung.m_nSchuelerAnteil * 1000 / n;
    CArbeitsGewichte& g = m_G;
    g.m_nHohl /= 4;
    for (int* v : {&g.m_nHohl, &g.m_nTageszahl, &g.m_nTageszahlSkaliert, &g.m_nMittagBonus, &g.m_nFreiSchnitt,
                   &g.m_nGKenn, &g.m_nLetzteWahl, &g.m_nLetzteRand, &g.m_nRandWahl, &g.m_nRandRand, &g.m_nOrt,
                   &g.m_nOrtSchritt}) {
        const int neu = *v * m_nAnteil / 1000;
        *v = neu != 0 ? neu : (*v > 10 ? 1 : 0);
    }
}

void CBewertung::WegMerken()
{
    m_pWegElement = m_pElement;
    m_pWegSlots = m_pElement != nullptr ? m_pElement->m_aSlots.data() : nullptr;
    m_nWegSlots = m_pElement != nullptr ? m_pElement->m_aSlots.size() : 0;
    const CZeitraster& raster = Raster();
    m_nWegZr = raster.GetStunden();
    m_pWegZr = m_nWegZr > 0 ? raster.GetStunde(1) : nullptr;
}

void CBewertung::NaechsteStunde(char art)
{
    NaechsteStundeKern(art);
    NaechsteStundeNachbarn();
}

void CBewertung::HalbtagBeginn(char art)
{
    m_pVorRec = nullptr;
    m_pVorUnt = m_pLeer;
    Melden(0, m_nWert, 3);
    Tageswuensche(art);
    Melden(30, m_nHalbKosten, 2);
}

void CBewertung::NaechsteStundeNachbarn()
{
    // Held in locals: the stores below need not reload them.
    const int s = m_nS;
    CStpElSlot* const slots = m_pWegSlots;
    const std::size_t anzahl = m_nWegSlots;
    const auto eintrag = [slots, anzahl](int stunde) {
        return stunde >= 0 && static_cast<std::size_t>(stunde) < anzahl ? slots + stunde : nullptr;
    };
    const std::uint8_t flags = m_pZr->m_nFlags;
    if ((flags & CZrZeiten::kErsteHalbtag) == 0) {
        m_pVorRec = eintrag(s - 1);
        m_pVorUnt = UntAn(m_pVorRec);
    }
    m_pSUnt = UntAn(m_pRec);
    const bool ganzerTag = GanzerTag();
    if ((flags & CZrZeiten::kLetzteHalbtag) != 0 && ((flags & CZrZeiten::kLetzteTag) != 0 || !ganzerTag)) {
        m_pNachRec = nullptr;
        m_pNachUnt = m_pLeer;
    } else {
        m_pNachRec = eintrag(s + 1);
        m_pNachUnt = UntAn(m_pNachRec);
    }
}

void CBewertung::Tageswuensche(char art)
{
    m_nHalbKosten = 0;
    const std::uint8_t flags = m_pZr->m_nFlags;
    if ((flags & CZrZeiten::kErsteTag) != 0 || m_nTag != m_pZr->m_nTag) {
        m_nTag = m_pZr->m_nTag;
        m_nTagWort = m_pKlaLe != nullptr && m_nTag < CTagesWerte::kWochentage
                         ? m_pKlaLe->m_TagesWerte.m_Tag[static_cast<std::size_t>(m_nTag)]
                         : 0;
        m_nD = elstunde::VmZahl(m_nTagWort) + elstunde::NmZahl(m_nTagWort);
    }
    if ((flags & CZrZeiten::kNachmittag) == 0) {
        m_nH = elstunde::VmZahl(m_nTagWort);
        m_nCodeHalb = TagesCode(m_nTagWort, CTagesWerte::kVormittag);
    } else {
        m_nH = elstunde::NmZahl(m_nTagWort);
        m_nCodeHalb = TagesCode(m_nTagWort, CTagesWerte::kNachmittag);
    }
    m_nCodeTag = TagesCode(m_nTagWort, CTagesWerte::kGanzerTag);
    std::uint8_t kombiniert = static_cast<std::uint8_t>(m_nCodeTag);
    MergeZeitwunsch(kombiniert, static_cast<std::uint8_t>(m_nCodeHalb), 2);
    m_nCodeKomb = kombiniert;
    const bool klasse = art == 'K' || art == 'T';
    if (klasse && m_pUnt == nullptr) return;
    if (m_nH == 0) m_nHalbKosten -= m_nLeerBonus;
    if (Setzen() && klasse) {
        const CZrTagDef* tag = Raster().GetTagDef(m_nTag);
        const int zaehler = tag != nullptr ? tag->m_nKlassenTage : 0;
        m_nHalbKosten += zaehler;
        if (m_pKlaLe != nullptr && TagesCode(m_pKlaLe->m_TagesWerte.m_Frei[0], CTagesWerte::kFreieTage) != 0) {
            m_nHalbKosten += (m_bAlt ? 3 : 2) * zaehler;
        }
    } else if (!klasse && m_nLeTagKosten3 == 0) {
        for (int* code : {&m_nCodeTag, &m_nCodeHalb, &m_nCodeKomb}) {
            if (*code == 2 || *code == 3) *code = 0;
        }
    }
    m_nHalbKosten += TageswunschKosten(m_nCodeTag, m_nD, art) + TageswunschKosten(m_nCodeHalb, m_nH, art);
}

int CBewertung::TageswunschKosten(int code, int anzahl, char art) const
{
    const bool klasse = art == 'K' || art == 'T';
    const bool bonus = anzahl <= 1 && (klasse || !Opt().m_bSetzLaeufe);
    switch (code) {
    case 1: return klasse ? m_G.m_nTagSperre : m_G.m_nKollision;
    case 2: return klasse ? 2 * m_G.m_nTagWeich : m_nLeTagKosten2;
    case 3: return klasse ? m_G.m_nTagWeich : m_nLeTagKosten3;
    case 4: return bonus ? -m_G.m_nTagBonus : 0;
    case 5: return bonus ? -2 * m_G.m_nTagBonus : 0;
    case 6: return bonus ? -m_G.m_nTagBonusStark : 0;
    default: return 0;
    }
}

void CBewertung::ZaehlerVorschau()
{
    const bool frei = !HatUnt(m_pRec);
    if (Setzen()) {
        m_nAd = m_nBd = m_nD + 1;
        m_nAh = m_nBh = m_nH + 1;
    } else if (m_nS == m_nStunde) {
        m_nAd = m_nBd = m_nD;
        m_nAh = m_nBh = m_nH;
    } else if (HalbtagWieC()) {
        m_nAd = frei ? m_nD : m_nD - 1;
        m_nBd = frei ? m_nD + 1 : m_nD;
        m_nAh = frei ? m_nH : m_nH - 1;
        m_nBh = frei ? m_nH + 1 : m_nH;
    } else if (TagWieC()) {
        m_nAd = frei ? m_nD : m_nD - 1;
        m_nBd = frei ? m_nD + 1 : m_nD;
        m_nAh = m_nBh = frei ? m_nH + 1 : m_nH;
    } else {
        m_nAd = m_nBd = frei ? m_nD + 1 : m_nD;
        m_nAh = m_nBh = frei ? m_nH + 1 : m_nH;
    }
}

void CBewertung::WochenfolgeRegel()
{
    const CUnt* dort = m_pSUnt;
    if (dort != m_pLeer && dort->m_pFolge != nullptr && dort->m_pFolge == m_pUnt->m_pFolge) {
        const std::uint8_t pos = dort->m_OptDaten.m_nFolgePosition;
        if ((pos & 0x01) != 0) {
            m_bErsteGesehen = true;
        } else if ((pos & 0x04) != 0) {
            m_bZweiteGesehen = true;
        } else if ((pos & 0x08) != 0) {
            m_bDritteGesehen = true;
        }
    }
    const int w3 = 3 * W(18);
    const std::uint8_t eigen = m_pUnt->m_OptDaten.m_nFolgePosition;
    if ((eigen & 0x01) != 0) {
        if (m_bZweiteGesehen) m_nWert += w3;
        if (m_bDritteGesehen) m_nWert += w3;
    } else if ((eigen & 0x04) != 0) {
        if (!m_bErsteGesehen) m_nWert += w3;
        if (m_bDritteGesehen) m_nWert += w3;
    } else if ((eigen & 0x08) != 0) {
        if (!m_bErsteGesehen) m_nWert += w3;
        if (!m_bZweiteGesehen) m_nWert += w3;
    }
}

void CBewertung::KlassenRegeln()
{
    m_bOffen = false;
    const bool schuelerListe = m_pUnt->m_pSchueler != nullptr;
    if (m_cArt != 'T') {
        if (schuelerListe && !m_pUnt->m_pSchueler->m_apStudenten.empty()) {
            m_bOffen = SchuelerKollision(m_nS, *m_pElement);
            Melden(32, m_nWert, 0);
        } else if (m_pUnt->m_cKollision > '0' || schuelerListe) {
            KlassenKollision();
            Melden(33, m_nWert, 0);
        }
    }
    if (!Setzen() && Zustand().m_cModus == 'D' && m_pRecC != nullptr) {
        const std::uint32_t c = m_pRecC->m_nZustand;
        const std::uint32_t r = m_pRec->m_nZustand;
        if (((c & elstunde::kDoppel1) != 0 && (r & elstunde::kDoppel2) != 0) ||
            ((c & elstunde::kDoppel2) != 0 && (r & elstunde::kDoppel1) != 0)) {
            m_nWert = m_nSperrKosten;
        }
    }
    if (m_nWert > slotwert::kAbbruch) return;
    SperrRegel();
    if (m_nWert > slotwert::kAbbruch) return;
    KlassenHohlRegel();
    Melden(37, m_nWert, 0);
    if (m_nWert > slotwert::kAbbruch) return;
    RandRegel();
    Melden(38, m_nWert, 0);
    HauptfachRegel();
    if ((m_pElement->m_Planung.m_nBewOptionen & CStpElPlanung::kFachfolge) != 0) {
        const char eigen = m_pUnt->m_cFolgeKla;
        FachfolgeRegel(eigen, m_pVorUnt->m_cFolgeKla, m_pVorRec, m_pVorUnt);
        FachfolgeRegel(eigen, m_pNachUnt->m_cFolgeKla, m_pNachRec, m_pNachUnt);
        Melden(42, m_nWert, 0);
    }
}

void CBewertung::KlassenKollision()
{
    const COptimierung& opt = Opt();
    if (!Setzen()) {
        if ((opt.m_bEinzelBewertung || opt.m_bEntfernen || (Aufzeichnung() != nullptr)) && m_nS == m_nStunde) {
            m_bOffen = true;
        }
        return;
    }
    if (!HatUnt(m_pRec)) {
        m_nWert += kKlaKollisionsBonus;
        return;
    }
    const char g = m_pUnt->m_cKollision;
    const char h = m_pSUnt->m_cKollision;
    bool verboten = false;
    if (h == ' ' || h == 0) {
        verboten = true;
    } else if (g <= '9') {
        verboten = g != h;
    } else if (h <= '9') {
        verboten = true;
    } else if ((m_pRec->m_nZustand & elstunde::kMehrere) != 0) {
        CUntAnStunde lessons;
        m_pElement->GetUntAnStunde(lessons, m_nS);
        verboten = std::any_of(lessons.m_apUnt.begin(), lessons.m_apUnt.end(),
                               [g](const CUnt* andere) { return andere != nullptr && andere->m_cKollision == g; });
    } else {
        verboten = h == g;
    }
    if (verboten) {
        m_nWert = slotwert::kUnmoeglich;
        return;
    }
    m_nWert -= kKlaKollisionsBonus;
    m_bOffen = true;
}

void CBewertung::SperrRegel()
{
    const auto verbieten = [this]() {
        m_nWert = slotwert::kUnmoeglich;
        Melden(34, m_nWert, 0);
    };
    if (m_nWunsch == 1) {
        verbieten();
        return;
    }
    const std::uint32_t r = m_pRec->m_nZustand;
    const bool belegt = HatUnt(m_pRec);
    const bool halb = (m_pUnt->m_nFlags & CUnt::kHalbeStunde) != 0;
    const auto schritt6 = [&]() {
        if (!halb || Opt().m_bSlotBewertung != 0) {
            verbieten();
            return;
        }
        HalbstundenPruefung();
        Melden(36, m_nWert, 0);
    };
    bool zuSchritt4 = false;
    if ((r & (elstunde::kFixiert | elstunde::kGeschlossen)) != 0) {
        if ((m_bOffen && belegt) || (Aufzeichnung() != nullptr)) {
            zuSchritt4 = true;
        } else if (belegt) {
            schritt6();
            return;
        } else {
            verbieten();
            return;
        }
    }
    if (!zuSchritt4 && !m_bOffen) {
        if ((r & elstunde::kMehrere) != 0) {
            m_nWert = slotwert::kUnmoeglich;
            Melden(33, m_nWert, 0);
            verbieten();
            return;
        }
        if (belegt && m_pSUnt->m_pZeitbereich != nullptr && (m_pSUnt->m_pZeitbereich->m_wFlags & 0x100) != 0) {
            schritt6();
            return;
        }
    }
    const auto* kla = static_cast<const CKla*>(m_pElement);
    if (kla->m_cKlGruppe > '0') {
        if (m_bAlt) {
            GruppenRegelAlt();
        } else {
            StufenRegel();
        }
        Melden(35, m_nWert, 0);
    }
    if (belegt && !m_bOffen && (Setzen() || (m_nS != m_nStunde && m_pSUnt == m_pUnt))) {
        schritt6();
        return;
    }
    if (halb) {
        HalbstundenPruefung();
        Melden(36, m_nWert, 0);
    }
}

void CBewertung::StufenRegel()
{
    const auto* kla = static_cast<const CKla*>(m_pElement);
    if (!KlaZifferStufe(kla->m_cKlGruppe)) return;
    const int marke = m_nStufenByte & 0x0F;
    const int ziffer = std::min(kla->m_cKlGruppe - '0', 9);
    if (marke != 0 && marke != ziffer) {
        m_nWert = slotwert::kUnmoeglich;
        return;
    }
    if ((m_nStufenByte & 0x40) != 0 && (Setzen() || m_nS != m_nStunde)) m_nWert = slotwert::kUnmoeglich;
}

void CBewertung::KlassenHohlRegel()
{
    const int g = m_G.m_nHohl;
    const bool doppel = Zustand().m_cModus == 'D';
    const std::uint32_t r = m_pRec->m_nZustand;
    if (doppel && m_nS != m_nStunde && GleicherHalbtag(m_nS, m_nStunde)) m_nWert += g;
    if ((r & elstunde::kRand) != 0 && m_nWunsch != 6 && (!doppel || (r & elstunde::kNaheRand) == 0 || m_bEinzelNachbar)) {
        m_nWert += g;
    }
    if (Setzen() && (r & elstunde::kInnen) != 0) m_nWert -= g;
}

void CBewertung::RandRegel()
{
    const std::uint8_t z1 = m_pUnt->m_nZustand1;
    const std::uint8_t z2 = m_pUnt->m_nZustand2;
    if ((z2 & CUnt::kZ2Randstunden) != 0 || (z1 & CUnt::kZ1Freifach) != 0) {
        RandfachRegel();
        return;
    }
    const std::uint32_t r = m_pRec->m_nZustand;
    if ((z2 & CUnt::kZ2NichtRand) != 0) {
        if ((r & elstunde::kInnen) != 0) return;
        const bool rand = (m_pZr->m_nFlags & (CZrZeiten::kErsteHalbtag | CZrZeiten::kLetzteHalbtag)) != 0;
        if (!Setzen() || rand) m_nWert += m_G.m_nGKenn;
        return;
    }
    if ((r & elstunde::kVorRand) != 0 && m_nWunsch < 4) m_nWert += m_G.m_nFreiSchnitt;
}

void CBewertung::RandfachRegel()
{
    const bool randfach = (m_pUnt->m_nZustand2 & CUnt::kZ2Randstunden) != 0;
    const int a = randfach ? m_G.m_nLetzteRand : m_G.m_nLetzteWahl;
    const int b = randfach ? m_G.m_nRandRand : m_G.m_nRandWahl;
    const std::uint8_t flags = m_pZr->m_nFlags;
    if ((flags & CZrZeiten::kLetzteHalbtag) != 0) return;
    if ((flags & CZrZeiten::kErsteTag) != 0) {
        m_nWert += a;
        return;
    }
    if ((flags & CZrZeiten::kErsteHalbtag) != 0) return;
    const CZrStunde* vor = Zr(m_nS - 1);
    const CZrStunde* nach = Zr(m_nS + 1);
    const bool nachLetzte = nach != nullptr && (nach->m_nFlags & CZrZeiten::kLetzteHalbtag) != 0;
    if (Zustand().m_cModus == 'D' && !Setzen() && m_pRecC != nullptr) {
        if ((m_pRecC->m_nZustand & elstunde::kDoppel2) != 0 && vor != nullptr &&
            (vor->m_nFlags & CZrZeiten::kErsteHalbtag) != 0) {
            m_nWert += a;
            return;
        }
        if ((m_pRecC->m_nZustand & elstunde::kDoppel1) != 0 && nachLetzte) return;
    }
    if (Opt().m_bSetzLaeufe) {
        if (!nachLetzte) m_nWert += b + a;
        return;
    }
    if ((m_pRec->m_nZustand & elstunde::kInnen) != 0) {
        m_nWert += b + a;
        return;
    }
    if ((flags & CZrZeiten::kNachmittag) != 0 || HatUnt(m_pVorRec)) return;
    m_nWert += a;
}

void CBewertung::HauptfachRegel()
{
    const std::uint8_t flags = m_pZr->m_nFlags;
    const bool rand = (flags & (CZrZeiten::kErsteHalbtag | CZrZeiten::kLetzteHalbtag)) != 0;
    const bool bereich40 = m_pUnt->m_pZeitbereich != nullptr && (m_pUnt->m_pZeitbereich->m_wFlags & 0x40) != 0;
    const std::uint32_t r = m_pRec->m_nZustand;
    if (!bereich40 && !rand && ((r & elstunde::kInnen) != 0 || m_nWunsch == 6)) m_nWert += kKlaInnenKosten;
    Melden(39, m_nWert, 0);
    if ((m_pUnt->m_nZustand2 & CUnt::kZ2Hauptfach) != 0) {
        if ((r & elstunde::kGrenze) != 0) m_nWert += W(16);
        Melden(41, m_nWert, 0);
        if ((r & elstunde::kHfFolge) != 0) m_nWert += W(17);
        Melden(40, m_nWert, 0);
    }
    if (Setzen()) {
        const CStpElPlanung& plan = m_pElement->m_Planung;
        const bool nachmittag = (flags & CZrZeiten::kNachmittag) != 0;
        if (nachmittag && plan.m_nAusgleich1 < plan.m_nAusgleich2) m_nWert += kKlaAusgleich;
        if (!nachmittag && plan.m_nAusgleich2 < plan.m_nAusgleich1) m_nWert += kKlaAusgleich;
    }
    Melden(39, m_nWert, 0);
}

void CBewertung::FachfolgeRegel(char eigen, char nachbar, const CStpElSlot* eintrag, const CUnt* nachbarUnt)
{
    if (eintrag == nullptr) nachbar = 0;
    if (nachbarUnt == m_pUnt) {
        if (eigen >= '1' && eigen <= '9') m_nWert += m_G.m_nFolge;
        return;
    }
    if (eigen == nachbar) {
        if (eigen >= 'A') m_nWert += m_G.m_nFolge;
        return;
    }
    if (eigen != 0 && eigen < 'A') {
        m_nWert += m_G.m_nFolge;
    } else if (eigen == 0 && nachbar < 'A') {
        m_nWert += m_G.m_nFolgeViertel;
    }
}

void CBewertung::FolgeGruppenRegel()
{
    const CUnt* dort = m_pSUnt;
    if (dort != m_pLeer && dort->m_pFolge != nullptr && dort->m_pFolge == m_pUnt->m_pFolge) {
        switch (dort->m_OptDaten.m_cWoche) {
        case '1': m_bErsteGesehen = true; break;
        case '5': m_bZweiteGesehen = true; break;
        case '9': m_bDritteGesehen = true; break;
        default: break;
        }
    }
    const int w3 = 3 * W(18);
    switch (m_pUnt->m_OptDaten.m_cWoche) {
    case '9':
        if (!m_bErsteGesehen) m_nWert += w3;
        if (!m_bZweiteGesehen) m_nWert += w3;
        break;
    case '5':
        if (!m_bErsteGesehen) m_nWert += w3;
        if (m_bDritteGesehen) m_nWert += w3;
        break;
    case '1':
        if (m_bZweiteGesehen) m_nWert += w3;
        if (m_bDritteGesehen) m_nWert += w3;
        break;
    default: break;
    }
}

void CBewertung::GruppenRegelAlt()
{
    const auto* kla = static_cast<const CKla*>(m_pElement);
    const char gruppe = kla->m_cKlGruppe;
    const COptimierung& opt = Opt();
    if (gruppe > '@') {
        if (m_nStufenByte != 0 && (Setzen() || TheOptEinstellungen().m_nProzentKlassenstunden != 0)) m_nWert -= 300;
        return;
    }
    if (m_nStufenByte != 0) {
        if ((m_nStufenByte & 0x40) != 0) {
            if (Setzen() || m_nS != m_nStunde) m_nWert = slotwert::kUnmoeglich;
            return;
        }
        const int ziffer = std::min(gruppe - '0', 9);
        if ((m_nStufenByte & 0x0F) == ziffer) {
            m_nWert -= 25;
        } else {
            m_nWert = slotwert::kUnmoeglich;
        }
        return;
    }
    if ((m_pUnt->m_nFlags & CUnt::kSpaeter) != 0) m_nWert += 75;
    if (!Setzen()) return;
    int betrag = 50;
    const CKlGruppenTabelle* tabelle = kla->m_pGruppenTabelle;
    const auto teil = static_cast<std::size_t>(std::min(gruppe - '0', 9));
    if (tabelle != nullptr && teil < tabelle->m_aTeile.size() &&
        tabelle->m_aTeile[teil].m_nAnzahl >= tabelle->m_aTeile[teil].m_nZiel) {
        if (opt.m_nBlockLaenge > 2) {
            betrag = m_nWert <= 1000 ? 800 : 400;
        } else {
            m_nWert += m_nWert > 13000 ? 1000 : 6000;
        }
    }
    if (opt.m_nBlockLaenge > 1) betrag /= opt.m_nBlockLaenge;
    m_nWert += betrag;
}

bool CBewertung::GanzerTag() const
{
    // The other rule set takes the day as one span for elements whose lunch
    // break counts as a gap.
    if (m_bAlt) return m_pKlaLe != nullptr && (m_pKlaLe->m_nGrenzFlags & CKlaLe::kMittagHohl) != 0;
    return (m_pElement->m_Planung.m_nBewOptionen & CStpElPlanung::kGanzerTag) != 0;
}
