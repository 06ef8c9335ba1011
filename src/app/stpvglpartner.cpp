#include "app/stpvglpartner.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "app/vergleich.h"
#include "base/happ.h"
#include "base/logdatei.h"
#include "base/meldung.h"
#include "base/texttabelle.h"
#include "document/fenster.h"
#include "interfaces/formatsuche.h"
#include "model/kla.h"
#include "model/koppzeile.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/stpel.h"
#include "model/unt.h"
#include "model/untstd.h"
#include "timetable/stp.h"
#include "timetable/stpzelle.h"

namespace {

// The most rows or columns a comparison walks, whatever a block says.
constexpr int kStpVglMaxGitter = 5000;

std::string StpVglName(const CElement* element) { return element != nullptr ? element->m_strName : std::string(); }

std::string StpVglArtText(char art)
{
    switch (art) {
    case 'K': return LinguaText(6020, 1);
    case 'L': return LinguaText(6021, 1);
    case 'R': return LinguaText(6022, 1);
    case 'T': return LinguaText(6019, 1);
    default: return "?";
    }
}

std::string StpVglFormat(const char* muster, const std::string& a, const std::string& b, const std::string& c)
{
    std::string text = muster;
    for (const std::string* teil : {&a, &b, &c}) {
        const std::size_t pos = text.find("%s");
        if (pos == std::string::npos) break;
        text.replace(pos, 2, *teil);
    }
    return text;
}

std::string StpVglZahl(int wert, bool zweiStellen)
{
    char puffer[16];
    std::snprintf(puffer, sizeof puffer, zweiStellen ? "%02d" : "%d", wert);
    return puffer;
}

std::vector<std::string> StpVglFelder(std::string_view text)
{
    std::vector<std::string> felder;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t tab = text.find('\t', start);
        const std::size_t ende = tab == std::string_view::npos ? text.size() : tab;
        felder.emplace_back(text.substr(start, ende - start));
        start = ende + 1;
    }
    return felder;
}

// The field without its part between the two 0x07 characters.
std::string StpVglOhneKlassen(const std::string& feld)
{
    const std::size_t a = feld.find('\x07');
    const std::size_t b = a == std::string::npos ? std::string::npos : feld.find('\x07', a + 1);
    if (b == std::string::npos) return feld;
    return feld.substr(0, a) + feld.substr(b);
}

// The row (layout 20) or column (30) whose element has the name; 0 none.
int StpVglFindeReihe(CStpLayout& layout, const std::string& name, bool zeilen)
{
    const int anzahl = zeilen ? layout.m_nZeilen : layout.m_nSpalten;
    for (int i = 1; i <= anzahl && i <= kStpVglMaxGitter; ++i) {
        const CStpZelle* zelle = zeilen ? layout.GetCell(i, 1) : layout.GetCell(1, i);
        if (zelle != nullptr && zelle->m_pElement != nullptr && zelle->m_pElement->m_strName == name) return i;
    }
    return 0;
}

}  // namespace

CStpVglPartner::CStpVglPartner(CInstanzLink& link, CVergleich& modus) : m_Link(link), m_Modus(modus) { m_Link.SetVergleich(this); }

CStpVglPartner::~CStpVglPartner()
{
    const bool partnerRolle = m_bWarPartner;
    Beenden();
    m_Link.SetVergleich(nullptr);
    // The copy that was opened for a comparison lets the initiator restore
    // its windows.
    if (partnerRolle) m_Link.Rundsenden(CInstanzLink::kPartnerEnde, 0);
}

// ---- Canonical texts --------------------------------------------------------

std::string CStpVglPartner::EintragText(const CUnt& unt, const CUntStd* std, int optionen)
{
    std::vector<std::string> zeilen;
    for (const CKoppZeile& kz : unt.m_aKoppZeilen) {
        std::string zeile = StpVglName(kz.GetElement(unt, 'L')) + StpVglName(kz.GetElement(unt, 'F')) + '\x07';
        std::vector<CKla*> klassen;
        kz.GetKlassen(unt, klassen);
        std::vector<std::string> namen;
        for (const CKla* kla : klassen) namen.push_back(StpVglName(kla));
        std::sort(namen.begin(), namen.end());
        for (const std::string& name : namen) zeile += name;
        zeile += '\x07';
        if ((optionen & kOhneRaeume) == 0 && std != nullptr) zeile += StpVglName(kz.GetRaumBei(unt, *std));
        zeile += '\t';
        zeilen.push_back(std::move(zeile));
    }
    if ((optionen & kKopplungenGenau) == 0) std::sort(zeilen.begin(), zeilen.end());
    std::string text;
    for (const std::string& zeile : zeilen) text += zeile;
    return text;
}

std::string CStpVglPartner::ZellText(CStpLayout& layout, int zeile, int spalte, int optionen)
{
    std::string text;
    const CStpZelle* zelle = layout.GetCell(zeile, spalte);
    const int code = layout.GetLayoutCode();
    if (code == 20 || code == 30) {
        text = (zelle != nullptr ? StpVglName(zelle->m_pElement) : std::string()) + '\t';
    }
    if (zelle != nullptr) {
        std::vector<std::string> eintraege;
        for (std::size_t i = 0; i < zelle->m_apUnt.size(); ++i) {
            if (zelle->m_apUnt[i] == nullptr) continue;
            const CUntStd* std = i < zelle->m_apStd.size() ? zelle->m_apStd[i] : nullptr;
            std::string eintrag;
            if (CStpLayout::IsMinutenLayout()) {
                char zeit[16];
                std::snprintf(zeit, sizeof zeit, "%03d%03d\v", zelle->m_nMinuteVon, zelle->m_nMinuteVon + zelle->m_nMinuteLaenge);
                eintrag = zeit;
            }
            eintraege.push_back(eintrag + EintragText(*zelle->m_apUnt[i], std, optionen));
        }
        std::sort(eintraege.begin(), eintraege.end());
        for (const std::string& eintrag : eintraege) text += eintrag;
    }
    if ((optionen & kOhneZellText) == 0) text += layout.ZellText(zeile, spalte);
    return text;
}

bool CStpVglPartner::ZellenGleich(std::string_view a, std::string_view b, int optionen, std::string_view name, bool student,
                                  bool klasse)
{
    if ((optionen & kKopplungenGenau) == 0) return a == b;
    const std::vector<std::string> fa = StpVglFelder(a);
    const std::vector<std::string> fb = StpVglFelder(b);
    for (std::size_t i = 0; i < std::max(fa.size(), fb.size()); ++i) {
        const std::string x = i < fa.size() ? fa[i] : std::string();
        const std::string y = i < fb.size() ? fb[i] : std::string();
        const bool betrifft = student || (!name.empty() && (x.find(name) != std::string::npos || y.find(name) != std::string::npos));
        if (!betrifft || x == y) continue;
        const bool beideKlasse = !name.empty() && x.find(name) != std::string::npos && y.find(name) != std::string::npos;
        if ((optionen & kKlassenNichtZaehlen) != 0 && klasse && beideKlasse && StpVglOhneKlassen(x) == StpVglOhneKlassen(y)) continue;
        return false;
    }
    return true;
}

// ---- Initiator ----------------------------------------------------------------

int CStpVglPartner::Starten(int modus, CStpLayout& layout)
{
    if (modus != CStpVergleich::kStarten) {
        Beenden();
        m_Modus.SetModus(CVergleich::kKeiner, 0);
        return 0;
    }
    if (m_Modus.SetModus(CVergleich::kStundenplan, 1) != 0) return -1;
    if (m_pLayout != nullptr && m_pLayout != &layout) {
        if (m_bAktiv) {
            ShowMeldung(-4001401);
            layout.ComparisonOff();
            return -1;
        }
        m_pLayout->ComparisonOff();
        Beenden();
    }
    m_pLayout = &layout;
    const int ergebnis = Vergleichen();
    if (ergebnis != 0) {
        // A comparison that did not start leaves nothing running, so that
        // the next start is not refused.
        Beenden();
        layout.ComparisonOff();
        m_Modus.SetModus(CVergleich::kKeiner, 0);
    }
    return ergebnis;
}

int CStpVglPartner::Vergleichen()
{
    FreeVglBlock(m_Link.Bloecke(), 1);
    if (CreateVglSharedMemory(m_Link.Bloecke(), 1, kBlockGroesse) == nullptr) return -2;
    const CHApp* app = CHApp::Get();
    Block().SetInt(kOptionen, app != nullptr ? app->GetSettingInt("Settings", "StpVglOptions", 0, 1) : 0);
    m_bPartnerGestartet = false;
    if (m_Link.FindPartner() == 0) {
        if (!fnPartnerStarten || !fnPartnerStarten()) return -1;
        m_bPartnerGestartet = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        for (int i = 0; i < 20 && m_Link.FindPartner(2000) == 0; ++i) {
        }
    }
    const int ergebnis = Anmelden();
    if (ergebnis != 0) {
        if (ergebnis != 1) AnmeldungMelden(ergebnis);
        m_Link.Post();
        return -1;
    }
    m_bAktiv = true;
    AnzeigeAn(true);
    if (m_pLayout->m_pElement != nullptr) VergleicheElement(m_pLayout->m_pElement->m_strName, 1);
    const int anordnung = app != nullptr ? app->GetSettingInt("stpvgl", "StpVglWinOpt", 0, 1) : 0;
    if (m_bPartnerGestartet && (anordnung == 1 || anordnung == 2) && fnFensterAnordnen) {
        const std::optional<SFensterRechteck> partner = fnFensterAnordnen(anordnung);
        m_bAngeordnet = partner.has_value();
        if (partner) PartnerPlatzieren(*partner);
    }
    if (fnHauptfensterNachVorn) fnHauptfensterNachVorn();
    return 0;
}

void CStpVglPartner::PartnerPlatzieren(const SFensterRechteck& platz)
{
    CVglHauptblock block = Block();
    block.SetInt(kPlatz, platz.x);
    block.SetInt(kPlatz + 4, platz.y);
    block.SetInt(kPlatz + 8, platz.breite);
    block.SetInt(kPlatz + 12, platz.hoehe);
    m_Link.Senden(kPlatzieren, 0);
}

int CStpVglPartner::Anmelden()
{
    CVglHauptblock block = Block();
    const CStp& stp = m_pLayout->GetStp();
    const char art = m_pLayout->m_pListe != nullptr ? m_pLayout->m_pListe->m_cArt : stp.m_cArt;
    block.SetInt(kAntwort, -1);
    block.SetByte(kArt, '0');
    block.SetInt(kMarke, 1);
    block.SetText(CVglHauptblock::kSlot, CVglHauptblock::kSlotLaenge, stp.m_strName);
    block.SetByte(kArt, static_cast<std::uint8_t>(art));
    m_Link.Senden(kAnmelden, 0);
    block = Block();
    if (const int fehler = block.Int(kFehler); fehler != 0) return fehler;
    if (block.Int(kAntwort) == -1) return 1;
    int ergebnis = 0;
    if (block.Int(kZeilen) != m_pLayout->m_nZeilen) ergebnis = 5;
    if (block.Int(kSpalten) != m_pLayout->m_nSpalten) ergebnis = 4;
    if (block.Int(kLayoutCode) != m_pLayout->GetLayoutCode()) ergebnis = 3;
    if (block.Byte(kArt) != static_cast<std::uint8_t>(art)) ergebnis = 2;
    if (block.Int(kMinutenModus) != (CStpLayout::IsMinutenLayout() ? 1 : 0)) ergebnis = 6;
    return ergebnis;
}

void CStpVglPartner::AnmeldungMelden(int ergebnis)
{
    CVglHauptblock block = Block();
    const char art = m_pLayout->m_pListe != nullptr ? m_pLayout->m_pListe->m_cArt : m_pLayout->GetStp().m_cArt;
    std::string text;
    switch (ergebnis) {
    case 2:
        text = StpVglFormat("%s: %s <> %s", LinguaText(40055, 1), StpVglArtText(art), StpVglArtText(static_cast<char>(block.Byte(kArt))));
        break;
    case 3:
        text = StpVglFormat("%s: %s <> %s", LinguaText(40056, 1), StpVglZahl(m_pLayout->GetLayoutCode(), true),
                            StpVglZahl(block.Int(kLayoutCode), true));
        break;
    case 4:
        text = StpVglFormat("%s: %s <> %s", LinguaText(40057, 1), StpVglZahl(m_pLayout->m_nSpalten, false),
                            StpVglZahl(block.Int(kSpalten), false));
        break;
    case 5:
        text = StpVglFormat("%s: %s <> %s", LinguaText(40058, 1), StpVglZahl(m_pLayout->m_nZeilen, false),
                            StpVglZahl(block.Int(kZeilen), false));
        break;
    case 6: text = LinguaText(40059, 1); break;
    default: text = LinguaText(40069, 1); break;
    }
    if (ergebnis >= 2 && ergebnis <= 5) text = LinguaText(40052, 1) + "\n" + text;
    ShowMeldungText(text, MB_OK | MB_ICONEXCLAMATION);
}

int CStpVglPartner::VergleicheElement(const std::string& name, int option)
{
    if (m_pLayout == nullptr || !m_bAktiv || m_bPartnerRolle || m_bInAnfrage || m_Link.Partner() == 0) return 0;
    if (option == 0 && (m_pLayout->GetLayoutCode() > 11 || name == m_strGesendet)) return 0;
    CVglHauptblock block = Block();
    block.SetInt(kAntwort, -1);
    if (!CVglBlock::PutText(block, 2, name)) return -1;
    m_Link.Senden(kElement, 0);
    FreeVglBlock(m_Link.Bloecke(), 2);
    if (Block().Int(kAntwort) == 1) {
        ShowMeldung(-4005401);
        return -1;
    }
    m_strGesendet = name;
    return CStpLayout::IsMinutenLayout() ? MinutenVergleichen() : ZellenVergleichen();
}

int CStpVglPartner::ZelleAustauschen(int zeile, int spalte, const std::string& text)
{
    CVglHauptblock block = Block();
    block.SetInt(kZeile, zeile);
    block.SetInt(kSpalte, spalte);
    if (!CVglBlock::PutText(block, 2, text)) {
        m_Link.Senden(kZelle, 3);
        ShowMeldung(-4005301);
        Beenden();
        return -1;
    }
    block.SetInt(kAntwort, -1);
    m_Link.Senden(kZelle, 2);
    FreeVglBlock(m_Link.Bloecke(), 2);
    block = Block();
    if (block.Int(kAntwort) == -1) {
        // The partner stopped answering.
        m_Link.Post();
        Beenden();
        return -1;
    }
    return block.Int(kGleich) == 0 ? 0 : 1;
}

int CStpVglPartner::ZellenDurchgehen(const std::function<int(int, int)>& vergleichen)
{
    m_aUnterschiede.clear();
    m_Link.Senden(kZelle, 1);
    const int zeilen = std::min(Block().Int(kZeilen), kStpVglMaxGitter);
    const int spalten = std::min(Block().Int(kSpalten), kStpVglMaxGitter);
    for (int r = 1; r <= zeilen; ++r) {
        for (int c = 1; c <= spalten; ++c) {
            const int gleich = vergleichen(r, c);
            if (gleich < 0) return -1;
            if (gleich == 0) m_aUnterschiede.push_back({r, c});
        }
    }
    m_Link.Senden(kZelle, 3);
    return 0;
}

int CStpVglPartner::ZellenVergleichen()
{
    const int optionen = Optionen();
    const int ergebnis =
        ZellenDurchgehen([&](int r, int c) { return ZelleAustauschen(r, c, ZellText(*m_pLayout, r, c, optionen)); });
    if (ergebnis != 0) return ergebnis;
    m_pLayout->MarkDifferences(m_aUnterschiede, 0);
    return 0;
}

int CStpVglPartner::MinutenVergleichen()
{
    // In the minute timetable every cell of a day's line is one minute slot
    // of the day; its lessons are the slot's object, an empty cell has none.
    m_pLayout->ClearChangeFlags();
    const int optionen = Optionen();
    const int ergebnis = ZellenDurchgehen([&](int r, int c) {
        const CStpZelle* zelle = m_pLayout->GetCell(r, c);
        if (zelle == nullptr || zelle->m_nStunde == 0) return 1;
        const bool objekt = zelle->HatUnterrichte();
        CVglHauptblock block = Block();
        block.SetInt(kMinutenSlot, zelle->m_nStunde);
        block.SetInt(kMinutenObjekt, objekt ? 0 : -1);
        return ZelleAustauschen(r, c, objekt ? ZellText(*m_pLayout, r, c, optionen) : std::string());
    });
    if (ergebnis != 0) return ergebnis;
    m_pLayout->MarkMinuteDifferences(m_aUnterschiede);
    return 0;
}

int CStpVglPartner::SendModus(int modus)
{
    if (!Block().Da() || m_bPartnerRolle || m_bInAnfrage) return -1;
    m_Link.Senden(kSteuerung, modus);
    return 0;
}

int CStpVglPartner::SetGridSize(int zeilen, int spalten)
{
    CVglHauptblock block = Block();
    if (!block.Da()) return -1;
    block.SetInt(kZeilen, zeilen);
    block.SetInt(kSpalten, spalten);
    return 0;
}

void CStpVglPartner::SetPosition(int zeile, int spalte)
{
    CVglHauptblock block = Block();
    if (!block.Da() || !m_bAktiv || m_bInAnfrage) return;
    block.SetInt(kZeile, zeile);
    block.SetInt(kSpalte, spalte);
    m_Link.Senden(kGeheZuZelle, 0);
}

void CStpVglPartner::Beenden()
{
    m_bAktiv = false;
    if (m_pLayout != nullptr) {
        m_Link.Post();
        AnzeigeAn(false);
    }
    m_pLayout = nullptr;
    m_bPartnerRolle = false;
    m_strGesendet.clear();
    FreeVglBlock(m_Link.Bloecke(), 1);
}

void CStpVglPartner::LayoutWeg(const CStpLayout& layout)
{
    if (m_pLayout != &layout) return;
    // The window went without ending the comparison: nothing of it may be
    // touched any more.
    m_pLayout = nullptr;
    m_bAktiv = false;
    m_bPartnerRolle = false;
}

void CStpVglPartner::AnzeigeAn(bool an)
{
    if (m_pLayout == nullptr) return;
    if (an) {
        if (m_pLayout->m_pVergleichsRahmen != nullptr) m_pLayout->m_pVergleichsRahmen->bVergleich = true;
        m_pLayout->SetComparisonData(true);
    } else {
        m_pLayout->ComparisonOff();
        m_pLayout->SetComparisonData(false);
    }
}

// ---- Answering copy -----------------------------------------------------------

int CStpVglPartner::OnMessage(int code, std::int64_t wert)
{
    // While a request is handled, the changes it makes to the timetable send
    // nothing back.
    const bool vorher = m_bInAnfrage;
    m_bInAnfrage = true;
    const int ergebnis = Behandeln(code, wert);
    m_bInAnfrage = vorher;
    return ergebnis;
}

int CStpVglPartner::Behandeln(int code, std::int64_t wert)
{
    switch (code) {
    case CInstanzLink::kEnde:
        // The lesson comparison ends its side when it is the one running.
        if (m_pUntVergleich != nullptr) m_pUntVergleich->OnMessage(code, wert);
        m_bAktiv = false;
        if (m_Modus.Modus() == CVergleich::kStundenplan) {
            AnzeigeAn(false);
            m_pLayout = nullptr;
            m_bPartnerRolle = false;
            FreeVglBlock(m_Link.Bloecke(), 1);
            m_Modus.SetModus(CVergleich::kKeiner, 0);
        }
        return 1;
    case CInstanzLink::kFertig:
        FreeVglBlock(m_Link.Bloecke(), 3);
        return 1;
    case CInstanzLink::kPartnerEnde:
        if (m_bAngeordnet && fnFensterZurueck) fnFensterZurueck();
        m_bAngeordnet = false;
        return 1;
    case kAnmelden: return OnAnmelden();
    case kAlsPartner: OeffnenAlsPartner(); return 1;
    case kElement: return OnElement();
    case kZelle: return OnZelle(wert);
    case kGeheZuZelle:
        if (m_pLayout != nullptr) m_pLayout->ShowPartnerCell(Block().Int(kZeile), Block().Int(kSpalte));
        return 1;
    case kSteuerung:
        if (m_pLayout != nullptr) m_pLayout->ComparisonReset(static_cast<int>(wert));
        return 1;
    case kRahmenNachVorn:
        if (m_pLayout != nullptr && fnRahmenNachVorn) fnRahmenNachVorn(*m_pLayout);
        return 1;
    case kPlatzieren: {
        const CVglHauptblock block = Block();
        const SFensterRechteck platz{block.Int(kPlatz), block.Int(kPlatz + 4), block.Int(kPlatz + 8), block.Int(kPlatz + 12)};
        if (platz.breite > 0 && platz.hoehe > 0 && fnFensterPlatzieren) fnFensterPlatzieren(platz);
        return 1;
    }
    case kUntAustausch:
    case kUntZelle: return m_pUntVergleich != nullptr ? m_pUntVergleich->OnMessage(code, wert) : 0;
    default: return 0;
    }
}

int CStpVglPartner::OnAnmelden()
{
    if (m_pLayout == nullptr) OeffnenAlsPartner();
    CVglHauptblock block = Block();
    block.SetInt(kAntwort, 0);
    block.SetInt(kMinutenModus, CStpLayout::IsMinutenLayout() ? 1 : 0);
    if (m_pLayout != nullptr) {
        const char art = m_pLayout->m_pListe != nullptr ? m_pLayout->m_pListe->m_cArt : m_pLayout->GetStp().m_cArt;
        block.SetByte(kArt, static_cast<std::uint8_t>(art));
        block.SetInt(kLayoutCode, m_pLayout->GetLayoutCode());
        block.SetInt(kSpalten, m_pLayout->m_nSpalten);
        block.SetInt(kZeilen, m_pLayout->m_nZeilen);
    } else {
        block.SetByte(kArt, '0');
    }
    return 1;
}

int CStpVglPartner::OeffnenAlsPartner()
{
    if (m_Modus.SetModus(CVergleich::kStundenplan, 1) != 0) return -1;
    CreateVglSharedMemory(m_Link.Bloecke(), 1, kBlockGroesse);
    CVglHauptblock block = Block();
    if (block.Int(kMarke) != 1) {
        block.SetInt(kFehler, kKeinVergleich);
        m_Modus.SetModus(CVergleich::kKeiner, 0);
        return -1;
    }
    const std::optional<std::string> name = block.Text(CVglHauptblock::kSlot, CVglHauptblock::kSlotLaenge);
    int index = -1;
    CStp* format = name ? FindStpFormat(FensterTyp("St"), static_cast<char>(block.Byte(kArt)), *name, index) : nullptr;
    if (!name) WriteLogLine("CStpVglPartner: format name without end refused");
    CStpLayout* layout = format != nullptr && fnLayoutOeffnen ? fnLayoutOeffnen(*format) : nullptr;
    if (layout == nullptr) {
        m_Modus.SetModus(CVergleich::kKeiner, 0);
        return -1;
    }
    m_Link.PostSelbst(kRahmenNachVorn, 0);
    m_pLayout = layout;
    m_bAktiv = true;
    format->SetFlag(CStp::kVergleichsMarke, true);
    AnzeigeAn(true);
    m_bPartnerRolle = true;
    m_bWarPartner = true;
    return 0;
}

int CStpVglPartner::OnElement()
{
    CVglHauptblock block = Block();
    const std::optional<std::string> name = CVglBlock::GetText(block, 2);
    FreeVglBlock(m_Link.Bloecke(), 2);
    block.SetInt(kAntwort, 1);
    if (!name || m_pLayout == nullptr) return 1;
    if (m_pLayout->ShowElementByName(*name, CStpLayout::kNurGezeigteArt) == 1) {
        m_pLayout->Fill();
        m_bAktiv = true;
        AnzeigeAn(true);
        block.SetInt(kAntwort, 0);
    }
    return 1;
}

int CStpVglPartner::OnZelle(std::int64_t wert)
{
    CVglHauptblock block = Block();
    if (m_pLayout == nullptr) return 1;
    if (wert == 1) {
        block.SetInt(kAntwort, 0);
        m_aUnterschiede.clear();
        if (CStpLayout::IsMinutenLayout()) m_pLayout->ClearChangeFlags();
        return 1;
    }
    if (wert == 3) {
        block.SetInt(kAntwort, 0);
        if (CStpLayout::IsMinutenLayout()) {
            m_pLayout->MarkMinuteDifferences(m_aUnterschiede);
        } else {
            m_pLayout->MarkDifferences(m_aUnterschiede, 0);
        }
        return 1;
    }
    if (wert != 2) return 1;
    const std::optional<std::string> text = CVglBlock::GetText(block, 2);
    FreeVglBlock(m_Link.Bloecke(), 2);
    // A malformed text leaves the reply unanswered: the initiator ends.
    if (!text) return 1;
    block.SetInt(kAntwort, 0);
    int zeile = block.Int(kZeile);
    int spalte = block.Int(kSpalte);
    const int code = m_pLayout->GetLayoutCode();
    bool gleich = true;
    bool gefunden = true;
    // A minute slot without an object carries no text and so no element
    // name: it stands at its own position.
    const bool minuten = CStpLayout::IsMinutenLayout();
    const bool objekt = !minuten || block.Int(kMinutenObjekt) != -1;
    if ((code == 20 || code == 30) && objekt) {
        const std::string name = text->substr(0, text->find('\t'));
        const int reihe = StpVglFindeReihe(*m_pLayout, name, code == 20);
        if (reihe == 0) {
            gefunden = false;
            gleich = name.empty();
        } else if (code == 20) {
            zeile = reihe;
        } else {
            spalte = reihe;
        }
    }
    const bool drin = zeile >= 1 && spalte >= 1 && zeile <= m_pLayout->m_nZeilen && spalte <= m_pLayout->m_nSpalten;
    if (gefunden && minuten) {
        gleich = MinutenSlotGleich(drin ? m_pLayout->GetCell(zeile, spalte) : nullptr, zeile, spalte, *text, objekt);
    } else if (gefunden) {
        if (!drin) {
            gleich = text->empty();
        } else {
            gleich = EigeneZelleGleich(ZellText(*m_pLayout, zeile, spalte, Optionen()), *text);
        }
    }
    block.SetInt(kGleich, gleich ? 1 : 0);
    const bool schonDa = std::ranges::any_of(m_aUnterschiede, [&](const CStpLayout::Position& p) {
        return p.zeile == zeile && p.spalte == spalte;
    });
    if (!gleich && !schonDa) m_aUnterschiede.push_back({zeile, spalte});
    return 1;
}

bool CStpVglPartner::MinutenSlotGleich(const CStpZelle* eigen, int zeile, int spalte, const std::string& text, bool objekt)
{
    const bool eigenesObjekt = eigen != nullptr && eigen->HatUnterrichte();
    if (!objekt && !eigenesObjekt) return true;
    if (objekt != eigenesObjekt) return false;
    const std::string eigenerText = ZellText(*m_pLayout, zeile, spalte, Optionen());
    if (eigen->m_nStunde != Block().Int(kMinutenSlot)) return text.empty() && eigenerText.empty();
    return EigeneZelleGleich(eigenerText, text);
}

bool CStpVglPartner::EigeneZelleGleich(const std::string& eigen, const std::string& text)
{
    const CStpEl* element = m_pLayout->m_pElement;
    const char art = element != nullptr ? element->m_cArt : ' ';
    return ZellenGleich(eigen, text, Optionen(), StpVglName(element), art == 'T', art == 'K');
}
