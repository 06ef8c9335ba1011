// The planning windows' descriptor: defaults per kind, the current lesson,
// the option string of the views settings file, the fixed settings columns,
// fields 1, 2 and 13 of its main record and the font record behind it.

#include "document/fenster_planung.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "base/fixfeld.h"
#include "base/happ.h"
#include "base/progmodus.h"
#include "document/fensterliste.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/zeitraster.h"

namespace {

constexpr std::size_t kPlanungLeseFelder = 22;  // the record's fields are counted from here

constexpr int kPlanSpalteAkt = 4;
constexpr int kPlanSpalteZeile = 8;
constexpr int kPlanSpalteSpaltenZoom = 12;
constexpr int kPlanSpalteZeilenZoom = 16;
constexpr int kPlanWertBreite = 3;
constexpr int kPlanSpalteHalten = 20;
constexpr int kPlanSpalteSatzFlag = 23;

constexpr std::size_t kPlanFeldUnt = 1;
constexpr std::size_t kPlanFeldZahlen = 2;
constexpr std::size_t kPlanFeldCode = 13;

constexpr std::string_view kPlanAbschnitt = "ScheduleDlg";
constexpr int kPlanAnsichtStore = 3;
constexpr int kPlanProfilStore = 1;

// A number right-aligned in its columns; nothing for 0. A number wider
// than its columns ends the store.
void PlanZahlSchreiben(CAsciZeilen& zeilen, int index, int spalte, int wert)
{
    if (wert == 0) return;
    zeilen.PruefeZahl(index, wert, kPlanWertBreite);
    std::string feld(static_cast<std::size_t>(kPlanWertBreite), ' ');
    PutFixedNumber(feld.data(), wert, kPlanWertBreite, kFixLeerBeiNull);
    zeilen.PutText(index, feld, spalte);
}

bool PlanUntAktiv(const CUnt& unt) { return (unt.m_nZustand2 & CUnt::kZ2Inaktiv) == 0; }

int PlanArtVonTyp(std::uint16_t typ)
{
    if (typ == FensterTyp("Ps")) return CFensterPlanung::kPlanungsStp;
    if (typ == FensterTyp("Pm")) return CFensterPlanung::kMinutenDialog;
    return CFensterPlanung::kPlanungsDialog;
}

char PlanZeichen(char c) { return c == 0 ? ' ' : c; }
char PlanBuchstabe(char c) { return static_cast<unsigned char>(c) > ' ' ? c : 0; }

}  // namespace

CFensterPlanung::CFensterPlanung(std::string_view typ, char buchstabe)
    : CStatischesFenster(typ, buchstabe, Saetze::Haupt)
{
    SetDefaults(PlanArtVonTyp(m_nTyp));
    GrundstellungMerken();
}

CFensterPlanung::~CFensterPlanung() = default;

void CFensterPlanung::SetFlag(std::uint8_t bit, bool an)
{
    m_nPlanFlags = static_cast<std::uint8_t>(an ? (m_nPlanFlags | bit) : (m_nPlanFlags & ~bit));
}

void CFensterPlanung::SetDefaults(int art)
{
    m_Einstellungen = Einstellungen{};
    m_Schrift = CSchrift();
    m_pUnt = nullptr;
    m_nNummer = 0;
    m_nArt = art;
    const bool dialog = art != kPlanungsStp;
    m_nPlanFlags = dialog ? kDialogArt : 0;
    m_nX = 60;
    m_nY = 10;
    m_nBreite = dialog ? 550 : 200;
    m_nHoehe = dialog ? 550 : 410;
    m_aPane = dialog ? std::array<std::int32_t, 4>{125, 300, 100, 0} : std::array<std::int32_t, 4>{70, 200, 100, 0};
}

int CFensterPlanung::SetLesson(int nummer)
{
    m_nNummer = nummer;
    CUntListe& liste = TheUntListe();
    CUnt* unt = nummer != 0 ? liste.FindByNr(nummer, 0) : nullptr;
    if (unt == nullptr) {
        const auto unterrichte = liste.Unterrichte();
        unt = unterrichte.empty() ? nullptr : unterrichte.front().get();
        if (unt == nullptr || !PlanUntAktiv(*unt)) unt = FindNaechsteUnt(unt, 0, CUntListe::kNachbarAktiv);
    }
    m_pUnt = unt;
    m_nNummer = unt != nullptr ? unt->m_nNummer : 0;
    return m_nNummer;
}

std::string CFensterPlanung::OptionText() const
{
    const Einstellungen& e = m_Einstellungen;
    const auto bit = [this](std::uint8_t b) { return HatFlag(b) ? 1 : 0; };
    const int werte[kOptionen] = {e.aZeilenBuchstaben[0], e.aZeilenBuchstaben[1], e.aZeilenBuchstaben[2],
                                  e.aZeilenBuchstaben[3], e.bStudentenAus ? 1 : 0, bit(kVorne),
                                  e.nErsteMinute, e.nLetzteMinute, e.nErstePeriode, e.nLetztePeriode,
                                  e.nSpaltenZoom, e.nZeilenZoom, bit(kOhneUntFarben), bit(kZeilenKuerzen),
                                  e.nRaumStunden, bit(kBandHalten), bit(kKlassenSchueler), bit(kUntSchueler)};
    std::string text;
    for (int i = 0; i < kOptionen; ++i) {
        if (i > 0) text += '~';
        text += std::to_string(werte[i]);
    }
    return text;
}

void CFensterPlanung::SetOptionText(std::string_view text)
{
    if (text.empty()) return;
    Einstellungen& e = m_Einstellungen;
    const auto teil = [text](int n) { return SplitPartInt(text, n); };
    for (int i = 0; i < 4; ++i) e.aZeilenBuchstaben[static_cast<std::size_t>(i)] = PlanBuchstabe(static_cast<char>(teil(i + 1)));
    e.bStudentenAus = teil(5) != 0;
    SetFlag(kVorne, teil(6) != 0);
    e.nErsteMinute = teil(7);
    e.nLetzteMinute = teil(8);
    e.nErstePeriode = teil(9);
    e.nLetztePeriode = teil(10);
    // A zoom outside the one range is taken to its nearest end.
    e.nSpaltenZoom = std::clamp(teil(11), kZoomMin, kZoomMax);
    e.nZeilenZoom = std::clamp(teil(12), kZoomMin, kZoomMax);
    SetFlag(kOhneUntFarben, teil(13) != 0);
    SetFlag(kZeilenKuerzen, teil(14) != 0);
    e.nRaumStunden = teil(15);
    SetFlag(kBandHalten, teil(16) != 0);
    SetFlag(kKlassenSchueler, teil(17) != 0);
    SetFlag(kUntSchueler, teil(18) != 0);
}

void CFensterPlanung::LoadSettings()
{
    const CHApp* app = CHApp::Get();
    const std::string_view schluessel = IstDialogArt() ? "Dialog" : "TimeTable";
    if (app != nullptr) SetOptionText(app->GetSettingString(kPlanAbschnitt, schluessel, "", kPlanAnsichtStore));
    if (CProgModus::IsLightModus()) m_Einstellungen.nSpaltenZoom = kZoomMax;
    const int marken = app != nullptr ? app->GetSettingInt(kPlanAbschnitt, "fieldmarks", 1, kPlanProfilStore) : 1;
    if (marken == 0) SetFlag(kOhneMarken, true);
}

void CFensterPlanung::SaveSettings() const
{
    const CHApp* app = CHApp::Get();
    if (app == nullptr) return;
    app->WriteSettingString(kPlanAbschnitt, IstDialogArt() ? "Dialog" : "TimeTable", OptionText(), kPlanAnsichtStore);
}

void CFensterPlanung::AddGrid(CPDlg* grid)
{
    if (std::find(m_apGrids.begin(), m_apGrids.end(), grid) == m_apGrids.end()) m_apGrids.push_back(grid);
}

void CFensterPlanung::RemoveGrid(const CPDlg* grid) { std::erase(m_apGrids, grid); }

char CFensterPlanung::SatzBuchstabe() const
{
    if (m_nTyp == FensterTyp("Pm")) return 'Q';
    return m_nTyp == FensterTyp("Ps") ? 'S' : 'P';
}

void CFensterPlanung::AfterRead()
{
    const auto unterrichte = TheUntListe().Unterrichte();
    if (unterrichte.empty()) return;
    const std::int32_t vorher = m_nNummer;
    CUnt* unt = nullptr;
    if (m_nNummer != 0) {
        const auto it = std::find_if(unterrichte.begin(), unterrichte.end(),
                                     [this](const auto& u) { return u->m_nNummer == m_nNummer; });
        if (it != unterrichte.end()) unt = it->get();
    }
    if (unt == nullptr) unt = unterrichte.front().get();
    if (unt->IsGeloescht() || !PlanUntAktiv(*unt)) {
        for (const auto& u : unterrichte) {
            if (u->IsGeloescht()) continue;
            unt = u.get();
            if (PlanUntAktiv(*unt)) break;
        }
    }
    m_pUnt = unt;
    m_nNummer = unt->m_nNummer;
    // A band name read with the number goes when the lesson changes.
    if (m_nNummer != vorher) m_Einstellungen.strBand.clear();
}

void CFensterPlanung::ReadMainRecord(std::string_view line)
{
    // Pane sizes the record does not carry are none, as they were written.
    m_aPane = {};
    CStatischesFenster::ReadMainRecord(line);
    const std::string satz = PadRightText(line, kPlanSpalteSatzFlag + 1);
    Einstellungen& e = m_Einstellungen;
    const int slots = std::max(2, TheZeitraster().GetStunden());
    ParseFixedIntRange(satz.data() + kPlanSpalteAkt, kPlanWertBreite, e.nAktSpalte, 2, slots, 2);
    ParseFixedIntRange(satz.data() + kPlanSpalteZeile, kPlanWertBreite, e.nAktZeile, 2, 99, 2);
    ParseFixedIntRange(satz.data() + kPlanSpalteSpaltenZoom, kPlanWertBreite, e.nSpaltenZoom, kZoomMin, kZoomMax, 100);
    ParseFixedIntRange(satz.data() + kPlanSpalteZeilenZoom, kPlanWertBreite, e.nZeilenZoom, kZoomMin, kZoomMax, 100);
    std::uint8_t halten = 1;
    ParseFixedByte(satz.data() + kPlanSpalteHalten, 1, halten, 0, 1, 1);
    e.bUntHalten = halten != 0;
    e.bSatzFlag = line.size() >= kPlanSpalteSatzFlag + 1 && line[kPlanSpalteSatzFlag] == '1';

    const std::string_view felder = line.size() > kPlanungLeseFelder ? line.substr(kPlanungLeseFelder) : std::string_view();
    const std::string unt = GetFeld(felder, kPlanFeldUnt);
    m_nNummer = TextToInt(unt);
    // A plain number is the lesson's number; any other text names a band.
    e.strBand = unt == std::to_string(m_nNummer) || unt.empty() ? std::string() : unt;
    const std::string zahlen = GetFeld(felder, kPlanFeldZahlen);
    e.nErstePeriode = SplitPartInt(zahlen, 1);
    e.nLetztePeriode = SplitPartInt(zahlen, 2);
    e.nErsteMinute = SplitPartInt(zahlen, 3);
    e.nLetzteMinute = SplitPartInt(zahlen, 4);
    SetFlag(kKlassenSchueler, SplitPartInt(zahlen, 5) != 0);
    SetFlag(kUntSchueler, SplitPartInt(zahlen, 6) != 0);
    const std::string code = PadRightText(GetFeld(felder, kPlanFeldCode), 6);
    for (std::size_t i = 0; i < 3; ++i) e.aZeilenBuchstaben[i] = PlanBuchstabe(code[i]);
    e.bStudentenAus = PlanBuchstabe(code[3]) != 0;
    SetFlag(kVorne, PlanBuchstabe(code[4]) != 0);
    e.aZeilenBuchstaben[kZeileStudent] = PlanBuchstabe(code[5]);
}

void CFensterPlanung::FillFields(Worte& worte, Texte& texte) const
{
    CStatischesFenster::FillFields(worte, texte);
    const Einstellungen& e = m_Einstellungen;
    // A band goes into field 1 instead of the lesson number; numbers above
    // 16 bits stay whole as text.
    if (!e.strBand.empty()) {
        texte[kPlanFeldUnt] = e.strBand;
    } else if (m_nNummer != 0) {
        texte[kPlanFeldUnt] = std::to_string(m_nNummer);
    }
    const auto erste = static_cast<std::uint16_t>(e.nErstePeriode);
    if (e.nErstePeriode != 0 || e.nLetztePeriode != 0 || e.nErsteMinute != erste || e.nLetzteMinute != erste) {
        char text[96];
        std::snprintf(text, sizeof text, "%d~%d~%d~%d~%d~%d", e.nErstePeriode, e.nLetztePeriode, e.nErsteMinute,
                      e.nLetzteMinute, HatFlag(kKlassenSchueler) ? 1 : 0, HatFlag(kUntSchueler) ? 1 : 0);
        texte[kPlanFeldZahlen] = text;
    }
    std::string code(6, ' ');
    for (std::size_t i = 0; i < 3; ++i) code[i] = PlanZeichen(e.aZeilenBuchstaben[i]);
    if (e.bStudentenAus) code[3] = '1';
    if (HatFlag(kVorne)) code[4] = '1';
    code[5] = PlanZeichen(e.aZeilenBuchstaben[kZeileStudent]);
    texte[kPlanFeldCode] = code;
}

void CFensterPlanung::WriteRecords(CAsciZeilen& zeilen)
{
    if (IstGrundstellung()) return;
    VorDemSchreiben();
    Worte worte{};
    Texte texte{};
    FillFields(worte, texte);
    const int index = WriteRecord(SatzBuchstabe(), worte, texte, zeilen);
    const Einstellungen& e = m_Einstellungen;
    PlanZahlSchreiben(zeilen, index, kPlanSpalteAkt, e.nAktSpalte);
    PlanZahlSchreiben(zeilen, index, kPlanSpalteZeile, e.nAktZeile);
    PlanZahlSchreiben(zeilen, index, kPlanSpalteSpaltenZoom, e.nSpaltenZoom);
    PlanZahlSchreiben(zeilen, index, kPlanSpalteZeilenZoom, e.nZeilenZoom);
    // The keep flag is written as '0' too: a blank column reads as on.
    zeilen.InsertLineChar(index, e.bUntHalten ? '1' : '0', kPlanSpalteHalten);
    if (e.bSatzFlag) zeilen.InsertLineChar(index, '1', kPlanSpalteSatzFlag);
    m_Schrift.WriteRecord(zeilen);
}

void CFensterPlanung::Grundstellung()
{
    CStatischesFenster::Grundstellung();
    SetDefaults(m_nArt);
}

void CFensterPlanung::VorDemSchreiben()
{
    if (!IstGrundstellung()) AfterRead();
}

bool CFensterPlanung::IstGrundstellung() const
{
    const CSchrift start;
    const std::uint8_t datei = kVorne | kKlassenSchueler | kUntSchueler;
    return CStatischesFenster::IstGrundstellung() && m_Einstellungen == Einstellungen{} &&
           (m_nPlanFlags & datei) == 0 && m_Schrift.IsEqual(&start);
}

CFensterPlanung* FindPlanungsFenster(int art)
{
    const char* typ = art == CFensterPlanung::kPlanungsStp ? "Ps" : art == CFensterPlanung::kMinutenDialog ? "Pm" : "Pd";
    return dynamic_cast<CFensterPlanung*>(FindStatischesFenster(FensterTyp(typ)));
}
