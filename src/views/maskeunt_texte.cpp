// The field texts of the lesson mask's current lesson.

#include <algorithm>
#include <string>
#include <vector>

#include "base/bytemenge.h"
#include "base/datumtext.h"
#include "base/meldung.h"
#include "base/schuljahrbasis.h"
#include "base/textrand.h"
#include "base/texttabelle.h"
#include "base/wertcodes.h"
#include "base/werttext.h"
#include "base/zellwert.h"
#include "model/abt.h"
#include "model/alias.h"
#include "model/bundesland.h"
#include "model/daten.h"
#include "model/beschreibung.h"
#include "model/element.h"
#include "model/feld.h"
#include "model/fa.h"
#include "model/gru.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/unt.h"
#include "model/untschueler.h"
#include "model/untfolg.h"
#include "model/unthilfen.h"
#include "model/untpuffer.h"
#include "model/untupisfeld.h"
#include "model/untuserfelder.h"
#include "model/wertcode.h"
#include "views/mask0.h"
#include "views/maskeunt.h"
#include "views/maskspalten.h"
#include "views/untfeldtexte.h"

namespace {

// The range in which the lesson is taught, "start - end", with the sources
// of the ends that do not come from the school year: the lesson (u), its
// first class (k), its lesson group (g).
std::string UntBefristungText(const CUnt& unt)
{
    const CSchuljahrBasis& schuljahr = AktuellesSchuljahr();
    const CKla* klasse = unt.m_apKla.empty() ? nullptr : unt.m_apKla.front();
    const CGru* gruppe = unt.m_pGru;
    bool u = false;
    bool k = false;
    bool g = false;
    CDatum von = schuljahr.m_Beginn;
    if ((unt.m_nLeer & CUnt::kLeerVon) == 0 && unt.m_VonDatum.GetTag() >= von.GetTag()) {
        von = unt.m_VonDatum;
        u = true;
    } else {
        if (klasse != nullptr && klasse->m_DatumVon.GetTag() > von.GetTag()) {
            von = klasse->m_DatumVon;
            k = true;
        }
        if (gruppe != nullptr && gruppe->m_Von.GetTag() > von.GetTag()) {
            von = gruppe->m_Von;
            g = true;
        }
    }
    CDatum bis = schuljahr.m_Ende;
    if ((unt.m_nLeer & CUnt::kLeerBis) == 0 && !unt.m_BisDatum.IsEmpty() && unt.m_BisDatum.GetTag() <= bis.GetTag()) {
        bis = unt.m_BisDatum;
        u = true;
    } else {
        if (klasse != nullptr && !klasse->m_DatumBis.IsEmpty() && klasse->m_DatumBis.GetTag() < bis.GetTag()) {
            bis = klasse->m_DatumBis;
            k = true;
        }
        if (gruppe != nullptr && !gruppe->m_Bis.IsEmpty() && gruppe->m_Bis.GetTag() < bis.GetTag()) {
            bis = gruppe->m_Bis;
            g = true;
        }
    }
    CZellWert zelle;
    CellDateText(zelle, von, false, 0);
    std::string text = zelle.m_strText + " - ";
    CellDateText(zelle, bis, false, 0);
    text += zelle.m_strText;
    if (u || k || g) {
        std::string quellen;
        if (u) quellen += LinguaText(61645, 1);
        if (k) quellen += LinguaText(61646, 1);
        if (g) quellen += LinguaText(61647, 1);
        if (!quellen.empty()) quellen.pop_back();
        text += " (" + quellen + ")";
    }
    if (bis.GetTag() < von.GetTag()) text += " " + LinguaText(16080, 1);
    return text;
}

// The marks the lesson inherits from its elements, each letter once:
// subjects, teachers and classes m, i, X, N, Z; the rooms of its room rows
// m, X, N, Z; its lesson group m, X, i. With a period other than -1 the
// teachers, classes and rooms are their copies in that period (an element
// without one is passed over).
std::string UntVererbteKennzeichen(const CUnt& unt, int periode)
{
    std::string text;
    const auto besuche = [&text](const CElement* element, bool ignoriert, bool zeit) {
        if (element == nullptr) return;
        const std::uint8_t flags = element->m_nFlags1;
        if ((flags & CElement::kMarkiert) != 0) CMask0::AddKennzeichenOnce(text, LinguaText(1016, 2));
        if (ignoriert && (flags & CElement::kIgnoriert) != 0) CMask0::AddKennzeichenOnce(text, LinguaText(1006, 2));
        if ((flags & CElement::kFixiert) != 0) CMask0::AddKennzeichenOnce(text, LinguaText(1005, 2));
        if (zeit && (flags & CElement::kNichtDrucken) != 0) CMask0::AddKennzeichenOnce(text, LinguaText(1007, 2));
        if (zeit && element->HasZeitwuensche()) CMask0::AddKennzeichenOnce(text, LinguaText(61352, 2));
    };
    const auto inPeriode = [periode](CElement* element) {
        return element == nullptr || periode == -1 ? element : element->GetPeriodEl(periode, 0);
    };
    for (const CFa* fa : unt.m_apFa) besuche(fa, true, true);
    for (CLe* le : unt.m_apLe) besuche(inPeriode(le), true, true);
    for (CKla* kla : unt.m_apKla) besuche(inPeriode(kla), true, true);
    for (const CUntRaumZeile& zeile : unt.m_aRaumZeilen) {
        besuche(inPeriode(zeile.m_pRaum), false, true);
        besuche(inPeriode(zeile.m_pWunschRaum), false, true);
    }
    besuche(unt.m_pGru, true, false);
    return text;
}

}  // namespace

void CMaskeUnt::FeldInhalte(int optionen)
{
    CUnt* unt = m_pAktUnt;
    if (unt == nullptr) {
        if (m_nFuellZustand == 0) {
            for (const auto& feld : m_aFelder) {
                feld->m_strNeu.clear();
                feld->m_strAlt.clear();
            }
            if (GetSpalten() != nullptr && (optionen & 1) == 0) GetSpalten()->ClearZeile();
        }
        return;
    }
    if (!m_pKopplung) {
        ShowMeldungText("FeldInhalte: m_pKopplung == NULL");
        return;
    }
    if (m_pKopplung->m_pUnt != unt) m_pKopplung->Load(unt, 0);
    // A lesson with a special colour gives it to every field.
    const bool sonderfarbe = (unt->m_nFlags2 & CUnt::kEigeneFarben) != 0;
    for (const auto& feld : m_aFelder) {
        feld->m_nTextFarbe = sonderfarbe ? unt->m_nVordergrund : CFeld::kSchwarz;
        feld->m_nHintergrund = sonderfarbe ? unt->m_nHintergrund : CFeld::kWeiss;
    }
    const auto setze = [this](int id, std::string text) {
        if (CFeld* feld = UntFeld(id)) feld->m_strNeu = std::move(text);
    };
    setze(12113, std::to_string(unt->m_nNummer));
    const int klassen = static_cast<int>(unt->m_apKla.size());
    const int lehrer = static_cast<int>(unt->m_apLe.size());
    std::string klLe = klassen > 1 || lehrer > 1 ? std::to_string(klassen) + ", " + std::to_string(lehrer) : std::string();
    const bool eigenIgnoriert = (unt->m_nFlags & CUnt::kIgnoriert) != 0;
    const bool ignoriert = UntIstIgnoriert(*unt);
    const bool kurs = unt->HasSchueler();
    if (ignoriert || kurs) {
        if (!klLe.empty()) klLe += ' ';
        klLe += ignoriert && kurs ? " (i,c)" : ignoriert ? "(i)" : "(c)";
    } else if (!klLe.empty()) {
        klLe += ' ';
    }
    setze(12140, klLe);
    setze(12112, UntStundenText(*unt));
    const std::uint8_t leer = unt->m_nLeer;
    setze(12021, UntDoppelText(*unt));
    setze(12099, UntBlockText(*unt));
    setze(12020, UntZahlText(unt->m_nRaumStunden, (leer & CUnt::kLeerRaumStunden) != 0));
    setze(12025, UntZahlText(unt->m_nPrioritaet, (leer & CUnt::kLeerPrioritaet) != 0));
    setze(12838, UntZahlText(unt->m_nNummernFeld, (leer & CUnt::kLeerNummernFeld) != 0));
    setze(12886, unt->m_strText1);
    if (CFeld* beschr = UntFeld(12161)) {
        const CBeschreibung* b = unt->m_pBeschreibung;
        beschr->m_strNeu = b == nullptr ? std::string()
                           : (beschr->m_nAnzeige & CFeld::kLangname) != 0 && !b->m_strLangname.empty() ? b->m_strLangname
                                                                                                        : b->m_strName;
    }
    CZellWert datum;
    CellDateText(datum, unt->m_VonDatum, (leer & CUnt::kLeerVon) != 0, 0);
    setze(12878, datum.m_strText);
    CellDateText(datum, unt->m_BisDatum, (leer & CUnt::kLeerBis) != 0, 0);
    setze(12880, datum.m_strText);
    setze(12899, UntStatistikText(*unt));
    setze(12883, UntWertCodeAnzeige(*unt));
    setze(12022, UntZeichenText(unt->m_cKollision));
    setze(13219, UntZeichenText(unt->m_cCode4));
    setze(12023, (unt->m_nZustand1 & CUnt::kZ1FolgeKlaLeer) != 0 ? std::string() : UntZeichenText(unt->m_cFolgeKla));
    setze(12024, (unt->m_nZustand1 & CUnt::kZ1FolgeLeLeer) != 0 ? std::string() : UntZeichenText(unt->m_cFolgeLe));
    setze(12885, unt->m_pGru != nullptr ? unt->m_pGru->m_strName : std::string());
    for (const int id : kUntTickFelder) setze(id, UntTickText(*unt, id));
    // An ignore inherited from an element shows "i".
    setze(12901, eigenIgnoriert ? "x" : ignoriert ? "i" : " ");
    setze(18202, unt->SumZeitwuensche() ? "x" : " ");
    if (CFeld* max = UntFeld(12947)) {
        max->m_nHintergrund = kurs ? CFeld::kWeiss : CFeld::kNurLesenFarbe;
        max->m_strNeu = kurs ? UntZahlText(unt->m_pSchueler->m_nMaximum, (unt->m_pSchueler->m_nLeer & CUntSchueler::kMaximumLeer) != 0) : std::string();
    }
    if (CFeld* min = UntFeld(12944)) {
        min->m_nHintergrund = kurs ? CFeld::kWeiss : CFeld::kNurLesenFarbe;
        min->m_strNeu = kurs ? UntZahlText(unt->m_pSchueler->m_nMinimum, (unt->m_pSchueler->m_nLeer & CUntSchueler::kMinimumLeer) != 0) : std::string();
    }

    const CFa* erstesFach = unt->m_apFa.empty() ? nullptr : unt->m_apFa.front();
    setze(12017, erstesFach != nullptr ? erstesFach->m_strFachgruppe : std::string());
    const CKla* ersteKlasse = unt->m_apKla.empty() ? nullptr : unt->m_apKla.front();
    setze(13000, UntFaktorText(ersteKlasse));
    setze(12269, GetAliasNameUnt(unt, 0));
    setze(13060, UntOffenText(*unt));
    CUntMinutenTexte minuten;
    UntMinutenTexte(*unt, minuten);
    setze(12249, minuten.woche);
    setze(12250, minuten.jahrSoll);
    setze(13149, minuten.jahrVerplant);
    setze(13150, minuten.jahrDifferenz);
    setze(13151, minuten.wocheVerplant);
    setze(13152, minuten.wocheDifferenz);
    setze(13153, minuten.periodeVerplant);
    setze(18368, UntBefristungText(*unt));
    const CAbt* abt = unt->GetAbt();
    setze(13188, abt != nullptr ? abt->m_strName : std::string());
    KennzeichenText(m_bEigenePeriode ? -1 : m_nVglPeriode);
    setze(13071, unt->GetFolgenText());
    setze(18494, unt->GetGruppenText(','));
    setze(13157, kurs ? std::to_string(unt->m_pSchueler->m_apStudenten.size()) : std::string());
    std::vector<CUntFolg*> folgen;
    FindUntFolgen(unt, folgen, 0);
    std::string folgenText;
    for (const CUntFolg* folge : folgen) {
        if (!folgenText.empty()) folgenText += ',';
        folgenText += folge->m_strName;
    }
    setze(18023, folgenText);
    for (const int id : {12393, 12395, 12397, 12399, 12401}) {
        char zeichen = ' ';
        GetUpisFeld(*unt, id, zeichen);
        setze(id, std::string(1, zeichen));
    }
    char keinZeichen = ' ';
    setze(12589, std::string(GetUpisFeld(*unt, 12589, keinZeichen)));
    for (int n = 1; n <= 6; ++n) {
        setze(16327 + n, unt->m_pStatistik != nullptr ? GetUserFeld(*unt->m_pStatistik, n) : std::string());
    }

    // The coupling-line fields come from the line the mask selects.
    const int zeile = WaehleZeile();
    unt->m_nAktKoppZeile = std::max(0, zeile);
    ShowZeile(zeile);
    if (GetArt() == 'K' && m_pAktElement != nullptr) setze(12889, m_pAktElement->m_strName);
    // A teacher mask that adds only the teacher's own coupling lines counts
    // the students of the teacher's first line.
    const bool nurEigene = GetArt() == 'L' && m_pAktElement != nullptr && GetMask0() != nullptr &&
                           GetMask0()->HatOption(kOptionNurLehrerZeilen);
    int studenten = 0;
    for (int i = 0; i < m_pKopplung->GetZeilenZahl(); ++i) {
        const CUntZeileText* text = m_pKopplung->GetZeile(i);
        if (nurEigene && text->m_strLehrer != m_pAktElement->m_strName) continue;
        studenten += text->m_nSchueler1 + text->m_nSchueler2;
        if (nurEigene) break;
    }
    setze(12696, std::to_string(studenten));
    if (CFeld* teilung = UntFeld(12908); teilung != nullptr && GetArt() == 'K') {
        const int position = unt->FindElementPos(m_pAktElement, 'K', 0);
        const bool hat = position > 0 && position <= static_cast<int>(unt->m_aKlaZeichen.size());
        teilung->m_strNeu.assign(1, hat ? static_cast<char>(unt->m_aKlaZeichen[static_cast<std::size_t>(position - 1)]) : ' ');
    }
    for (const auto& feld : m_aFelder) feld->m_strAlt = feld->m_strNeu;
    if ((optionen & 1) == 0) WriteZeile();
}

void CMaskeUnt::KennzeichenText(int periode)
{
    CFeld* kennzeichen = UntFeld(18206);
    if (m_pAktUnt == nullptr || kennzeichen == nullptr || !kennzeichen->IsGezeigt()) return;
    kennzeichen->m_strNeu = UntKennzeichenText(*m_pAktUnt);
    if (!m_bVererbteKz) return;
    const std::string vererbt = UntVererbteKennzeichen(*m_pAktUnt, periode);
    if (vererbt.empty()) return;
    if (!kennzeichen->m_strNeu.empty()) kennzeichen->m_strNeu += ' ';
    kennzeichen->m_strNeu += "(" + vererbt + ")";
}

int CMaskeUnt::WaehleZeile()
{
    CUnt& unt = *m_pAktUnt;
    CUntPuffer& puffer = *m_pKopplung;
    const int zeilen = puffer.GetZeilenZahl();
    if (zeilen == 0) return -1;
    const char art = GetArt();
    const CElement* element = m_pAktElement;
    const bool ersterLehrer = GetMask0() != nullptr && (GetMask0()->GetOptionByte(1) & 0x01) != 0;
    if (element == nullptr || ersterLehrer || art == 'F' || (art != 'K' && art != 'L')) {
        if (unt.m_apLe.empty()) return 0;
        const CElement* le = unt.m_apLe.front();
        if (art == 'F' && element != nullptr) {
            if (const CElement* fachLe = unt.GetLeFuerFaKla(static_cast<const CFa*>(element), nullptr)) le = fachLe;
        }
        for (int i = 0; i < zeilen; ++i) {
            if (le != nullptr && puffer.GetZeile(i)->m_strLehrer == le->m_strName) return i;
        }
        return 0;
    }
    for (int i = 0; i < zeilen; ++i) {
        if (puffer.GetZeile(i)->Passt(art, element)) return i;
    }
    return art == 'K' ? -1 : 0;
}

void CMaskeUnt::ShowZeile(int nummer)
{
    const int zeilen = m_pKopplung ? m_pKopplung->GetZeilenZahl() : 0;
    if (nummer >= zeilen) return;
    // A negative number shows an empty line; the buffer's line 0 stays as
    // it is (clearing it would write the empty line into the lesson with
    // the next edit).
    CUntZeileText leer;
    const CUntZeileText* zeile = nummer >= 0 ? m_pKopplung->GetZeile(nummer) : &leer;
    const auto setze = [this](int id, std::string text) {
        if (CFeld* feld = UntFeld(id)) feld->m_strNeu = std::move(text);
    };
    // The element fields take the colours of an element that has colours of
    // its own; otherwise they keep the lesson's.
    const auto farben = [this](int id, const CElement* element) {
        CFeld* feld = UntFeld(id);
        if (feld == nullptr || element == nullptr || (element->m_nFlags1 & CElement::kEigeneFarben) == 0) return;
        feld->m_nTextFarbe = element->m_nVordergrund;
        feld->m_nHintergrund = element->m_nHintergrund;
    };
    farben(12118, zeile->GetElement('L'));
    farben(12114, zeile->GetElement('F'));
    farben(12889, zeile->GetElement('K'));
    if (!zeile->m_strRaum.empty()) farben(12890, zeile->GetElement('R'));
    if (!zeile->m_strWunschRaum.empty()) farben(12891, zeile->GetElement('r'));

    if (!m_bEigenePeriode && m_nVglPeriode >= 0 && zeile != &leer) {
        // A lesson of the period compared with names its elements' copies
        // there.
        const std::string raum = VglZeilenName(*zeile, 'R');
        const std::string wunsch = VglZeilenName(*zeile, 'r');
        setze(12118, VglZeilenName(*zeile, 'L'));
        setze(12114, VglZeilenName(*zeile, 'F'));
        setze(12889, VglZeilenName(*zeile, 'K'));
        setze(12890, raum == wunsch ? std::string() : raum);
        setze(12891, wunsch);
    } else {
        setze(12118, zeile->m_strLehrer);
        setze(12114, zeile->m_strFach);
        setze(12889, zeile->m_strKlassen);
        setze(12890, zeile->m_strRaum == zeile->m_strWunschRaum ? std::string() : zeile->m_strRaum);
        setze(12891, zeile->m_strWunschRaum);
    }
    setze(12636, zeile->m_strText1);
    setze(12690, zeile->m_strText2);
    setze(13102, (zeile->m_nFlagsC & 1) != 0 ? "x" : " ");
    setze(12166, UntZahlText(zeile->m_nSchueler1, zeile->m_bSchueler1Leer));
    setze(12335, UntZahlText(zeile->m_nSchueler2, zeile->m_bSchueler2Leer));
    const std::string_view code = WertCodeZeichen(zeile->m_szWert);
    setze(12119, code.find_first_not_of(' ') == std::string_view::npos ? std::string() : WertCodeText(code));
    setze(18437, zeile->m_strText3);
    // Bavaria and Rhineland-Palatinate show a blank type as "n".
    const std::string& land = GetBundeslandKz();
    const bool typN = TheDaten().GetLandCode() == "DE" && (land == "BAY" || land == "RHPF") && zeile->m_cModus == ' ';
    setze(18438, std::string(1, typN ? 'n' : zeile->m_cModus));
    setze(18439, zeile->m_strText4);
    setze(12999, UntFaktorText(zeile->GetElement('F')));
    setze(12696, std::to_string(zeile->m_nSchueler1 + zeile->m_nSchueler2));
    if (m_pAktUnt != nullptr && zeile != &leer) {
        const CElement* fuer = m_pAktElement != nullptr ? m_pAktElement : zeile->GetElement('L');
        const int flags = GetArt() == 'K' ? CUnt::kWertJeKlasse : 0;
        setze(12903, FormatWert(CUnt::KoppZeileWert(m_pAktUnt, fuer, nummer, flags), 3));
    } else {
        setze(12903, {});
    }
}

void CMaskeUnt::WriteZeile()
{
    CMaskSpalten* spalten = GetSpalten();
    // The comparison's rows are written by its own fill only.
    if (spalten == nullptr || m_pAktUnt == nullptr || m_bVergleich) return;
    const int zeile = FindObjektZeile(m_pAktUnt);
    if (zeile > 0) spalten->m_nZeile = zeile;
    spalten->WriteZeile(0);
}
