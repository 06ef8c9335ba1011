// Screen sets: their records, their entries and the passes that collect
// open windows into a set and reopen the windows of a set.

#include "base/programm.h"
#include "document/bildschirmsatz.h"

#include <array>

#include "base/flagbits.h"
#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "base/fixfeld.h"
#include "base/texttabelle.h"
#include "document/fensterliste.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/fensterdienste.h"
#include "document/detail/zeilenzeichen.h"

namespace {

// "0s": the writer's field 0 at column 5, the reader counts from column 4.
constexpr int kSetFelder = 5;
constexpr std::size_t kSetLeseFelder = 4;
// "Fe": the writer's field 0 at column 10, the reader counts from column 9.
constexpr int kFeFelder = 10;
constexpr std::size_t kFeLeseFelder = 9;

// The open argument bit of the windows reopened by a mode switch.
constexpr std::int32_t kModusWechselArgument = 0x1000000;

struct CFensterErlaubtHaken {
    using Typ = FensterErlaubtFn;
};

FensterErlaubtFn& ErlaubtFn()
{
    return TheDienste().Wert<CFensterErlaubtHaken>();
}

std::string Felder(std::string_view line, std::size_t ab) { return std::string(line.size() > ab ? line.substr(ab) : ""); }

bool IstModusWechselTyp(std::uint16_t typ)
{
    return typ == FensterTyp("ME") || typ == FensterTyp("UE") || typ == FensterTyp("WP") || typ == FensterTyp("ZM");
}

bool HatStartFenster(const CFensterFenGru& gru)
{
    return gru.m_nStartTyp != 0 && gru.m_nStartTyp != FensterTyp("  ");
}

// The element name of an entry, cleared when its element no longer exists.
void ElementPruefen(CFenster& eintrag)
{
    if (eintrag.m_strElement.empty()) return;
    CElListe* liste = TheDaten().GetListe(eintrag.m_cArt);
    if (liste == nullptr) return;
    const CElement* element = liste->FindByName(eintrag.m_strElement, CDaten::kFindExakt);
    if (element == nullptr) eintrag.m_strElement.clear();
}

void WriteFe(CFenster& eintrag, CAsciZeilen& zeilen)
{
    ElementPruefen(eintrag);
    const int index = zeilen.AddLine("Fe" + FensterTypText(eintrag.m_nTyp), 0);
    zeilen.InsertLineChar(index, eintrag.m_cArt < ' ' ? ' ' : eintrag.m_cArt, 4);
    if ((eintrag.m_nFlags & CFenster::kAktiv) != 0) zeilen.InsertLineChar(index, '1', 5);
    if ((eintrag.m_nFlags & CFenster::kMinimiert) != 0) zeilen.InsertLineChar(index, '1', 6);
    int spalte = zeilen.PutFeld(index, kFeFelder, kPutLeer);
    spalte = zeilen.PutFeld(index, spalte, kPutText, eintrag.m_strName);
    spalte = zeilen.PutFeld(index, spalte, kPutText, eintrag.m_strElement);
    spalte = zeilen.PutFeld(index, spalte, kPutZahl, {}, eintrag.m_nNummer);
    spalte = zeilen.PutFeld(index, spalte, kPutDatum, {}, eintrag.m_DatumVon.GetTag());
    spalte = zeilen.PutFeld(index, spalte, kPutDatum, {}, eintrag.m_DatumBis.GetTag());
    spalte = zeilen.PutFeld(index, spalte, kPutText, (eintrag.m_nFlags & CFenster::kVariante) != 0 ? "0" : "");
    spalte = zeilen.PutFeld(index, spalte, kPutText, PaarText(eintrag.m_nX, eintrag.m_nY));
    const bool minimiert = (eintrag.m_nFlags & CFenster::kMinimiert) != 0;
    spalte = zeilen.PutFeld(index, spalte, kPutText, minimiert ? PaarText(eintrag.m_nMinX, eintrag.m_nMinY) : "");
    spalte = zeilen.PutFeld(index, spalte, kPutText, PaarText(eintrag.m_nBreite, eintrag.m_nHoehe));
    spalte = zeilen.PutFeld(index, spalte, kPutLeer);
    const auto& pane = eintrag.m_aPane;
    zeilen.PutFeld(index, spalte, kPutText, PaarText(pane[0], pane[1]) + "/" + PaarText(pane[2], pane[3]));
}

}  // namespace

// ---- CScreenSet ------------------------------------------------------------

CScreenSet::CScreenSet(const CScreenSet& andere) : CElement0() { Copy(andere); }

CScreenSet& CScreenSet::operator=(const CScreenSet& andere)
{
    if (this != &andere) Copy(andere);
    return *this;
}

void CScreenSet::Copy(const CScreenSet& andere)
{
    m_strName = andere.m_strName;
    m_strBeschreibung = andere.m_strBeschreibung;
    m_nFlags = andere.m_nFlags;
    m_cModus = andere.m_cModus;
    m_nKnopf = andere.m_nKnopf;
    m_nId = andere.m_nId;
    m_aEintraege = andere.m_aEintraege;
}

std::string CScreenSet::GetTitel(int option) const
{
    return option == 1 ? LinguaText(1613, 1) + ": " + m_strName : m_strName;
}

void CScreenSet::WriteRecords(CAsciZeilen& zeilen)
{
    if ((m_nFlags & kNichtSpeichern) != 0) return;
    const int index = zeilen.AddLine("0s", 0);
    zeilen.InsertLineChar(index, m_cModus, 2);
    int spalte = zeilen.PutFeld(index, kSetFelder, kPutLeer);
    spalte = zeilen.PutFeld(index, spalte, kPutText, m_strName);
    spalte = zeilen.PutFeld(index, spalte, kPutText, m_strBeschreibung);
    spalte = zeilen.PutFeld(index, spalte, kPutText, WriteFlagLetters());
    zeilen.PutFeld(index, spalte, kPutZahl, {}, m_nKnopf);
    for (CFenster& eintrag : m_aEintraege) WriteFe(eintrag, zeilen);
}

CFenster* CScreenSet::FindEntry(std::uint16_t typ, char art, std::string_view name, bool anlegen)
{
    const bool mitArt = typ == FensterTyp("Sd");
    for (CFenster& eintrag : m_aEintraege) {
        if (eintrag.m_nTyp == typ && eintrag.m_strName == name && (!mitArt || eintrag.m_cArt == art)) return &eintrag;
    }
    if (!anlegen) return nullptr;
    CFenster& neu = m_aEintraege.emplace_back();
    neu.m_nTyp = typ;
    neu.m_strName = name;
    return &neu;
}

void CScreenSet::ApplyFenster(CFenster* fenster, int flags)
{
    CFensterFenGru& gru = TheFensterFenGru();
    if (fenster == nullptr) return;
    if (fenster == &gru && (flags & kSammeln) != 0 && !gru.m_bSelbstAufnehmen) return;
    if ((flags & kWiederherstellen) != 0) {
        const CFenster* eintrag = FindEntry(fenster->m_nTyp, fenster->m_cArt, fenster->m_strName, false);
        if (eintrag != nullptr && (eintrag->m_nFlags & CFenster::kAusgeschlossen) == 0) {
            bool oeffnen = false;
            if (HatStartFenster(gru) && gru.m_nStartTyp == fenster->m_nTyp && gru.m_strStartName == fenster->m_strName &&
                (gru.m_cStartArt == ' ' || gru.m_cStartArt == fenster->m_cArt)) {
                oeffnen = (flags & kNurAktive) != 0;
                if (oeffnen) gru.m_nStartTyp = FensterTyp("  ");
            } else if ((eintrag->m_nFlags & CFenster::kAktiv) != 0) {
                oeffnen = (flags & kOhneAktive) == 0;
            } else {
                oeffnen = (flags & kNurAktive) == 0;
            }
            if (oeffnen) {
                // The timetable window's date-range flag follows the variant
                // bit once the timetable windows are there.
                eintrag->GiveSettings(*fenster);
                fenster->ClearOpen();
                const FensterErlaubtFn erlaubt = ErlaubtFn();
                if (erlaubt == nullptr || erlaubt(*fenster)) {
                    if (gru.m_bModusWechsel && IstModusWechselTyp(fenster->m_nTyp)) {
                        fenster->m_nOpenArgument |= kModusWechselArgument;
                    }
                    fenster->Open(fenster->m_nOpenArgument);
                }
                SetzeBits(fenster->m_nFlags, CFenster::kAktiv, false);
            }
        }
    }
    if (!fenster->IsOpen()) return;
    if ((flags & kOffenLoeschen) != 0) fenster->ClearOpen();
    if ((flags & kSammeln) != 0) {
        FindEntry(fenster->m_nTyp, fenster->m_cArt, fenster->m_strName, true)->TakeSettings(*fenster);
    }
}

void CScreenSet::ApplyAll(int flags)
{
    CFensterFenGru& gru = TheFensterFenGru();
    const bool restoring = gru.m_bRestoring;
    if ((flags & kWiederherstellen) != 0) gru.m_bRestoring = true;
    if ((flags & kSammeln) != 0) m_aEintraege.clear();
    for (const int liste : {1, 4, 2, 3}) {
        for (CFenster* fenster : *GetFensterListe(liste)) {
            // The timetable-settings window has no row in the window-type
            // table.
            if (liste == 4 && fenster->m_nTyp == FensterTyp("Se")) continue;
            ApplyFenster(fenster, flags);
        }
    }
    gru.m_bRestoring = restoring;
}

std::string CScreenSet::WriteFlagLetters() const
{
    std::string letters;
    if ((m_nFlags & kMarkeD) != 0) letters += 'D';
    if ((m_nFlags & kAutomatisch) != 0) letters += 'S';
    return letters;
}

void CScreenSet::ReadFlagLetters(std::string_view letters)
{
    SetzeBits(m_nFlags, kAutomatisch, letters.find('S') != std::string_view::npos);
    SetzeBits(m_nFlags, kMarkeD, letters.find('D') != std::string_view::npos);
}

// ---- Records ---------------------------------------------------------------

void ReadScreenSetRecord(std::string_view line)
{
    CScreenSet set;
    set.m_cModus = ZeichenAn(line, 2) > ' ' ? ZeichenAn(line, 2) : 'U';
    const std::string felder = Felder(line, kSetLeseFelder);
    set.m_strName = GetFeld(felder, 1);
    set.m_strBeschreibung = GetFeld(felder, 2);
    set.ReadFlagLetters(GetFeld(felder, 3));
    set.m_nKnopf = GetIntFeld(felder, 4);
    CFensterFenGru& gru = TheFensterFenGru();
    if (set.m_nKnopf != 0) gru.m_bKnoepfe = true;
    for (const CScreenSet& vorhanden : gru.m_aSets) {
        if (vorhanden.m_strName == set.m_strName) set.m_strName += 'x';
    }
    gru.m_aSets.push_back(set);
}

void ReadFeRecord(std::string_view line)
{
    CFensterFenGru& gru = TheFensterFenGru();
    if (gru.m_aSets.empty()) return;
    CFenster& eintrag = gru.m_aSets.back().m_aEintraege.emplace_back();
    eintrag.m_nTyp = FensterTyp(ZeichenAn(line, 2), ZeichenAn(line, 3));
    eintrag.m_cArt = ZeichenAn(line, 4) != '\0' ? ZeichenAn(line, 4) : ' ';
    SetzeBits(eintrag.m_nFlags, CFenster::kAktiv, ZeichenAn(line, 5) == '1');
    SetzeBits(eintrag.m_nFlags, CFenster::kMinimiert, ZeichenAn(line, 6) == '1');
    const std::string felder = Felder(line, kFeLeseFelder);
    eintrag.m_strName = GetFeld(felder, 1);
    eintrag.m_strElement = GetFeld(felder, 2);
    eintrag.m_nNummer = GetIntFeld(felder, 3);
    GetDatumFeld(felder, 4, eintrag.m_DatumVon);
    GetDatumFeld(felder, 5, eintrag.m_DatumBis);
    SetzeBits(eintrag.m_nFlags, CFenster::kVariante, GetFeld(felder, 6).find('0') != std::string::npos);
    std::array<int, 4> werte{};
    ParseSlashInts(GetFeld(felder, 7), werte);
    eintrag.m_nX = werte[0];
    eintrag.m_nY = werte[1];
    if ((eintrag.m_nFlags & CFenster::kMinimiert) != 0) {
        if (const std::string text = GetFeld(felder, 8); !text.empty()) {
            werte = {};
            ParseSlashInts(text, werte);
            eintrag.m_nMinX = werte[0];
            eintrag.m_nMinY = werte[1];
        }
    }
    werte = {};
    ParseSlashInts(GetFeld(felder, 9), werte);
    eintrag.m_nBreite = werte[0];
    eintrag.m_nHoehe = werte[1];
    werte = {};
    ParseSlashInts(GetFeld(felder, 11), werte);
    eintrag.m_aPane = werte;
}

CScreenSet* FindScreenSetById(std::int32_t id)
{
    for (CScreenSet& set : TheFensterFenGru().m_aSets) {
        if (set.m_nId == id) return &set;
    }
    return nullptr;
}

void SetFensterErlaubtFn(FensterErlaubtFn fn) { ErlaubtFn() = fn; }
