// The static window descriptors and the window section of the data file.

#include "base/programm.h"
#include "document/fensterliste.h"
#include "document/stpdatei.h"
#include "document/maskendatei.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

#include "base/ascizeilen.h"
#include "document/bildschirmsatz.h"
#include "document/fenster_klausur.h"
#include "document/klausurmatrix_fenster.h"
#include "document/fenster_planung.h"
#include "document/kursstudwahl_fenster.h"
#include "document/teilopt_fenster.h"
#include "model/fensterdienste.h"
#include "model/klausurdatei.h"
#include "model/perfindienste.h"
#include "model/schule.h"
#include "model/vertretungsdatei.h"
#include "document/detail/zeilenzeichen.h"

namespace {

using Saetze = CStatischesFenster::Saetze;

struct FensterArt {
    const char* typ;
    char buchstabe;
    Saetze saetze;
    std::array<std::uint8_t, 2> zahlFelder;
};

// The static descriptors in their fixed order. The period planning, the
// exam planning and the lesson input grid keep their whole group of
// records: their main records carry settings of their own subsystems. The planning windows, the lesson matrix and all master data
// have descriptors of their own classes.
constexpr std::array<FensterArt, 33> kFensterArten{{
    {"Di", 'D', Saetze::Haupt, {2, 3}}, {"Ks", 'K', Saetze::Haupt, {}},  {"Op", 'O', Saetze::Haupt, {}},
    {"Ps", 'S', Saetze::Haupt, {}},     {"Pd", 'P', Saetze::Haupt, {}},  {"Pm", 'Q', Saetze::Haupt, {}},
    {"Kb", 'B', Saetze::Haupt, {}},     {"Sk", 'W', Saetze::Haupt, {}},  {"Cj", 'C', Saetze::Haupt, {}},
    {"Pf", 'F', Saetze::Gruppe, {}},    {"Ex", 'x', Saetze::Gruppe, {}}, {"Fg", 'g', Saetze::Haupt, {}},
    {"To", 'T', Saetze::Haupt, {}},     {"Cc", 'A', Saetze::Haupt, {}},  {"Fp", 'f', Saetze::Haupt, {1, 2}},
    {"TD", 't', Saetze::Haupt, {}},     {"Uf", 'V', Saetze::Haupt, {}},  {"UM", 'U', Saetze::Haupt, {}},
    {"Fe", 'R', Saetze::Haupt, {}},     {"Gw", 'G', Saetze::Haupt, {}},  {"Kk", 'b', Saetze::Haupt, {}},
    {"Sm", 'c', Saetze::Haupt, {}},     {"KP", 'k', Saetze::Gruppe, {}}, {"UE", 'u', Saetze::Haupt, {}},
    {"Kw", 'w', Saetze::Haupt, {}},     {"KM", 'l', Saetze::Haupt, {}},  {"ME", 'M', Saetze::Haupt, {}},
    {"WP", 'N', Saetze::Gruppe, {}},    {"Su", 's', Saetze::Haupt, {}},  {"Zr", 'Z', Saetze::Haupt, {}},
    {"Se", 'E', Saetze::Haupt, {}},     {"ZM", 'm', Saetze::Keine, {}},  {"EU", 'e', Saetze::Keine, {}},
}};

// The window section's writing order; the two course-choice windows write
// one after the other.
// "0v" is no window: the colours of the substitution kinds are written at
// that step.
constexpr std::array<const char*, 32> kSchreibFolge{
    "Pd", "Ps", "Di", "Ks", "Op", "Gw", "Su", "Zr", "Sk", "Kw", "Pf", "Kb", "Kk", "To", "Se", "Cj", "UM",
    "Uf", "Fe", "Sm", "KP", "Cc", "Fp", "Fg", "UE", "TD", "Pm", "ME", "WP", "KM", "0v", "Ex",
};

// The descriptors and the reader's state are the school's: a copy of the
// school, or a second school open beside it, has its own windows.
struct Statische {
    Statische();
    std::vector<std::unique_ptr<CStatischesFenster>> objekte;
    std::vector<CStatischesFenster*> liste;
    std::vector<CFenster*> fensterListe;
    CFensterFenGru* fenGru = nullptr;
    // The reader's state: the letter of the last "0D" record and the
    // planning descriptor read last.
    char lesebuchstabe = 0;
    CFensterPlanung* leseplanung = nullptr;
};

// The descriptor of the year-period and the focus-period planning in the
// static list: its settings are the planning's.
class CPerFinPlatz final : public CStatischesFenster {
public:
    explicit CPerFinPlatz(const FensterArt& art) : CStatischesFenster(art.typ, art.buchstabe, art.saetze, art.zahlFelder) {}
    void SpaltenTauschen(IFensterSpalten& spalten) override
    {
        if (IPerFinDienste* perFin = GetPerFinDienste()) perFin->FensterSpalten(GetBuchstabe(), spalten);
    }
};

std::unique_ptr<CStatischesFenster> Anlegen(const FensterArt& art)
{
    const std::string_view typ = art.typ;
    if (typ == "Pf" || typ == "Ex") return std::make_unique<CPerFinPlatz>(art);
    if (typ == "Pd" || typ == "Ps" || typ == "Pm") return std::make_unique<CFensterPlanung>(typ, art.buchstabe);
    if (typ == "KP") return std::make_unique<CFensterKlausur>();
    if (typ == "KM") return std::make_unique<CFensterKlausurMatrix>();
    if (typ == "Kw") return std::make_unique<CFensterKursStudWahl>();
    if (typ == "To") return std::make_unique<CFensterTeilOpt>();
    return std::make_unique<CStatischesFenster>(art.typ, art.buchstabe, art.saetze, art.zahlFelder);
}

// The descriptors the subsystems put in, by type code, for every school.
struct FensterMacherTabelle {
    using Typ = std::vector<std::pair<std::uint16_t, StatischesFensterMacher>>;
};

std::unique_ptr<CStatischesFenster> AnlegenMitMacher(const FensterArt& art)
{
    const std::uint16_t typ = FensterTyp(art.typ);
    for (const auto& [eigenerTyp, macher] : TheDienste().GetFn<FensterMacherTabelle>()) {
        if (eigenerTyp == typ) return macher();
    }
    return Anlegen(art);
}

Statische::Statische()
{
    Statische& s = *this;
    for (const FensterArt& art : kFensterArten) {
        if (art.buchstabe == 'g') {
            auto fenGru = std::make_unique<CFensterFenGru>();
            s.fenGru = fenGru.get();
            s.objekte.push_back(std::move(fenGru));
        } else {
            s.objekte.push_back(AnlegenMitMacher(art));
        }
        s.liste.push_back(s.objekte.back().get());
        s.fensterListe.push_back(s.objekte.back().get());
    }
}

Statische& Alle() { return TheSchule().Teil<Statische>(); }

CStatischesFenster* NachBuchstabe(char buchstabe)
{
    for (CStatischesFenster* fenster : Alle().liste) {
        if (fenster->GetBuchstabe() == buchstabe) return fenster;
    }
    return nullptr;
}


bool IstHauptsatz(std::string_view line) { return line.starts_with("0D") && ZeichenAn(line, 3) == ' '; }

// The reader of a window that takes every line of its group: the main
// record as the descriptor's, the others as its subsystem's.
void EigenerLeser(CStatischesFenster& fenster, std::string_view line)
{
    if (IstHauptsatz(line)) {
        fenster.ReadMainRecord(line);
    } else {
        fenster.KeepRecord(line);
    }
}

// Every line goes to the window: the lesson sequence, and the windows whose
// groups their own descriptors read (the plain descriptor of such a window
// keeps what it does not read).
constexpr std::string_view kEigeneGruppe = "VRNMuU";
constexpr std::string_view kPlanung = "PQS";
constexpr std::string_view kHauptOderEigen = "KWbcw";      // blank column 3: main record
constexpr std::string_view kAllgemein = "ABCEGOTZstDg";    // the main record only

}  // namespace

const std::vector<CStatischesFenster*>& GetAlleFenster() { return Alle().liste; }

CStatischesFenster* FindStatischesFenster(std::uint16_t typ)
{
    for (CStatischesFenster* fenster : Alle().liste) {
        if (fenster->m_nTyp == typ) return fenster;
    }
    return nullptr;
}

void StatischesFensterEinsetzen(std::unique_ptr<CStatischesFenster> fenster)
{
    Statische& alle = Alle();
    for (std::size_t i = 0; i < alle.objekte.size(); ++i) {
        if (alle.objekte[i]->m_nTyp != fenster->m_nTyp) continue;
        alle.liste[i] = fenster.get();
        alle.fensterListe[i] = fenster.get();
        alle.objekte[i] = std::move(fenster);
        return;
    }
}

void StatischesFensterEinsetzen(const StatischesFensterMacher& macher)
{
    std::unique_ptr<CStatischesFenster> fenster = macher();
    if (fenster == nullptr) return;
    auto& tabelle = TheDienste().Wert<FensterMacherTabelle>();
    const std::uint16_t typ = fenster->m_nTyp;
    std::erase_if(tabelle, [typ](const auto& eintrag) { return eintrag.first == typ; });
    tabelle.emplace_back(typ, macher);
    StatischesFensterEinsetzen(std::move(fenster));
}

void StatischesFensterZuruecknehmen(std::uint16_t typ)
{
    std::erase_if(TheDienste().Wert<FensterMacherTabelle>(), [typ](const auto& eintrag) { return eintrag.first == typ; });
    for (const FensterArt& art : kFensterArten) {
        if (FensterTyp(art.typ) == typ) {
            StatischesFensterEinsetzen(Anlegen(art));
            return;
        }
    }
}

CFensterFenGru& TheFensterFenGru() { return *Alle().fenGru; }

const std::vector<CFenster*>* GetFensterListe(int liste)
{
    static const std::vector<CFenster*> leer;
    switch (liste) {
    case 1:
        if (IStpDatei* formate = GetStpDatei()) return &formate->FensterListe();
        return &leer;
    case 2:
    case 3:
        if (IMaskenDatei* masken = GetMaskenDatei()) return &masken->FensterListe(liste == 2);
        return &leer;
    case 4:
        return &Alle().fensterListe;
    default:
        return nullptr;
    }
}

CFenster* FindFensterById(int liste, std::int32_t id)
{
    const std::vector<CFenster*>* fenster = GetFensterListe(liste);
    if (id == 0 || fenster == nullptr) return nullptr;
    for (CFenster* f : *fenster) {
        if (f->m_nId == id) return f;
    }
    return nullptr;
}

void AlleFensterZu()
{
    IFensterDienste* dienste = GetFensterDienste();
    for (const int liste : {4, 1, 2, 3}) {
        for (CFenster* fenster : *GetFensterListe(liste)) fenster->ClearOpen();
        if (dienste != nullptr) dienste->PumpMessages();
    }
}

void ReadFensterRecord(std::string_view line)
{
    Statische& stand = Alle();
    const std::string_view tag = line.substr(0, std::min<std::size_t>(2, line.size()));
    if (tag == "0D") stand.lesebuchstabe = ZeichenAn(line, 2);
    // A descriptor that reads its group itself (print settings, fonts,
    // page layouts, list records) takes the line first.
    if (CStatischesFenster* fenster = NachBuchstabe(stand.lesebuchstabe); fenster != nullptr && fenster->ReadGruppenSatz(line)) return;
    if (kEigeneGruppe.find(stand.lesebuchstabe) != std::string_view::npos) {
        if (CStatischesFenster* fenster = NachBuchstabe(stand.lesebuchstabe)) EigenerLeser(*fenster, line);
        return;
    }
    // The data sets of the period planning ("Fp", type "Pf") and of the
    // focus periods ("Ex", type "Ex").
    if (tag == "Fp" || tag == "Ex") {
        if (IPerFinDienste* perFin = GetPerFinDienste(); perFin != nullptr && perFin->ReadLine(tag == "Fp" ? 'F' : 'x', line)) return;
        FindStatischesFenster(FensterTyp(tag == "Fp" ? "Pf" : "Ex"))->KeepRecord(line);
        return;
    }
    if (tag == "Ft") {
        if (stand.leseplanung != nullptr) stand.leseplanung->ReadSchrift(line);
        return;
    }
    const char buchstabe = ZeichenAn(line, 2);
    CStatischesFenster* fenster = buchstabe > ' ' ? NachBuchstabe(buchstabe) : nullptr;
    if (fenster == nullptr) return;
    const char art = ZeichenAn(line, 3);
    if (kPlanung.find(buchstabe) != std::string_view::npos) {
        stand.leseplanung = static_cast<CFensterPlanung*>(fenster);
        fenster->ReadMainRecord(line);
    } else if (kAllgemein.find(buchstabe) != std::string_view::npos) {
        fenster->ReadMainRecord(line);
    } else if (buchstabe == 'f') {
        art == '1' ? fenster->ReadNebenSatz(line) : fenster->ReadMainRecord(line);
    } else if (buchstabe == 'F' || buchstabe == 'x') {
        if (IPerFinDienste* perFin = GetPerFinDienste(); perFin != nullptr && perFin->ReadLine(buchstabe, line)) return;
        if (art == buchstabe) {
            fenster->KeepRecord(line);
        } else if (art == ' ') {
            fenster->ReadMainRecord(line);
        }
    } else if (kHauptOderEigen.find(buchstabe) != std::string_view::npos) {
        art == ' ' ? fenster->ReadMainRecord(line) : fenster->ReadNebenSatz(line);
    } else if (buchstabe == 'l') {
        if (art == ' ') fenster->ReadMainRecord(line);
    } else if (buchstabe == 'k') {
        EigenerLeser(*fenster, line);
        // The exam planning takes its settings from the main record.
        if (IKlausurDatei* klausuren = GetKlausurDatei(); klausuren != nullptr && tag == "0D") klausuren->ReadFensterSatz(line);
    }
}

bool WriteFensterRecords(int& position, CAsciZeilen& zeilen)
{
    while (position < static_cast<int>(kSchreibFolge.size())) {
        const std::string_view typ = kSchreibFolge[static_cast<std::size_t>(position++)];
        if (typ == "0v") {
            if (IVertretungsDatei* vtr = GetVertretungsDatei()) vtr->WriteVtrFarben(zeilen);
            if (!zeilen.Zeilen().empty()) return true;
            continue;
        }
        CStatischesFenster* fenster = FindStatischesFenster(FensterTyp(typ));
        IPerFinDienste* perFin = GetPerFinDienste();
        const char buchstabe = fenster->GetBuchstabe();
        if (perFin != nullptr && (buchstabe == 'F' || buchstabe == 'x')) {
            perFin->WriteRecords(buchstabe, zeilen);
        } else {
            fenster->WriteRecords(zeilen);
        }
        if (!zeilen.Zeilen().empty()) return true;
    }
    return false;
}

namespace {

struct CFensterAbgleichHaken {
    using Typ = FensterAbgleichFn;
};

FensterAbgleichFn& Abgleich()
{
    return TheDienste().Wert<CFensterAbgleichHaken>();
}

}  // namespace

void SetFensterAbgleich(FensterAbgleichFn fn) { Abgleich() = fn; }

void FensterAbgleichen()
{
    if (Abgleich() != nullptr) Abgleich()();
}

void ResetFensterRecords()
{
    for (CStatischesFenster* fenster : Alle().liste) fenster->Grundstellung();
    if (IPerFinDienste* perFin = GetPerFinDienste()) perFin->Reset();
}
