// The planning windows' descriptor: its fixed settings columns, fields 1,
// 2 and 13 of its main record and the font record behind it.

#include "document/fenster_planung.h"

#include <algorithm>
#include <string>

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "base/fixfeld.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/zeitraster.h"

namespace {

constexpr std::size_t kPlanungLeseFelder = 22;  // the record's fields are counted from here

// The fixed columns of the four values: column, width, range, default.
struct WertSpalte {
    int spalte;
    int minimum;
    int maximum;  // 0: the number of time slots of the time grid
    int standard;
};
constexpr std::array<WertSpalte, 4> kWertSpalten{{{4, 2, 0, 2}, {8, 2, 99, 2}, {12, 20, 200, 100}, {16, 20, 200, 100}}};
constexpr int kWertBreite = 3;
constexpr int kSpalteSchalter1 = 20;
constexpr int kSpalteSchalter2 = 23;

constexpr std::size_t kFeldUnt = 1;
constexpr std::size_t kFeldZahlen = 2;
constexpr std::size_t kFeldCode = 13;

// A number right-aligned in its columns; nothing for 0. A number wider
// than its columns ends the store.
void Zahl(CAsciZeilen& zeilen, int index, int spalte, int breite, int wert)
{
    if (wert == 0) return;
    zeilen.PruefeZahl(index, wert, breite);
    std::string feld(static_cast<std::size_t>(breite), ' ');
    PutFixedNumber(feld.data(), wert, breite, kFixLeerBeiNull);
    zeilen.PutText(index, feld, spalte);
}

bool Aktiv(const CUnt& unt) { return (unt.m_nZustand2 & CUnt::kZ2Inaktiv) == 0; }

}  // namespace

CFensterPlanung::CFensterPlanung(std::string_view typ, char buchstabe, std::uint8_t optionen)
    : CStatischesFenster(typ, buchstabe, Saetze::Haupt), m_nOptionen(optionen)
{
}

char CFensterPlanung::SatzBuchstabe() const
{
    if ((m_nOptionen & kOptionDialog) != 0) return 'P';
    return m_nTyp == FensterTyp("Pm") ? 'Q' : 'S';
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
    if (unt->IsGeloescht() || !Aktiv(*unt)) {
        for (const auto& u : unterrichte) {
            if (u->IsGeloescht()) continue;
            unt = u.get();
            if (Aktiv(*unt)) break;
        }
    }
    m_nNummer = unt->m_nNummer;
    if (m_nNummer != vorher) m_Einstellungen.untText.clear();
}

void CFensterPlanung::ReadMainRecord(std::string_view line)
{
    CStatischesFenster::ReadMainRecord(line);
    const std::string satz = PadRightText(line, kSpalteSchalter2 + 1);
    Einstellungen& e = m_Einstellungen;
    const int slots = std::max(2, TheZeitraster().GetStunden());
    for (std::size_t i = 0; i < kWertSpalten.size(); ++i) {
        const WertSpalte& w = kWertSpalten[i];
        ParseFixedIntRange(satz.data() + w.spalte, kWertBreite, e.werte[i], w.minimum,
                           w.maximum == 0 ? slots : w.maximum, w.standard);
    }
    std::uint8_t schalter = 1;
    ParseFixedByte(satz.data() + kSpalteSchalter1, 1, schalter, 0, 1, 1);
    e.schalter1 = schalter != 0;
    e.schalter2 = line.size() >= kSpalteSchalter2 + 1 && line[kSpalteSchalter2] == '1';

    const std::string_view felder = line.size() > kPlanungLeseFelder ? line.substr(kPlanungLeseFelder) : std::string_view();
    const std::string unt = GetFeld(felder, kFeldUnt);
    m_nNummer = TextToInt(unt);
    // A plain number is the lesson's number; any other text is kept.
    e.untText = unt == std::to_string(m_nNummer) || unt.empty() ? std::string() : unt;
    const std::string zahlen = GetFeld(felder, kFeldZahlen);
    for (int i = 0; i < 4; ++i) e.zahlen[static_cast<std::size_t>(i)] = SplitPartInt(zahlen, i + 1);
    for (int i = 0; i < 2; ++i) e.bits[static_cast<std::size_t>(i)] = SplitPartInt(zahlen, i + 5) != 0;
    const std::string code = GetFeld(felder, kFeldCode);
    for (std::size_t i = 0; i < e.code.size() && i < code.size(); ++i) {
        if (static_cast<unsigned char>(code[i]) > ' ') e.code[i] = code[i];
    }
}

void CFensterPlanung::FillFields(Worte& worte, Texte& texte) const
{
    CStatischesFenster::FillFields(worte, texte);
    const Einstellungen& e = m_Einstellungen;
    // The lesson number as text: numbers above 16 bits stay whole.
    if (!e.untText.empty()) {
        texte[kFeldUnt] = e.untText;
    } else if (m_nNummer != 0) {
        texte[kFeldUnt] = std::to_string(m_nNummer);
    }
    const auto erstes = static_cast<std::uint16_t>(e.zahlen[0]);
    if (e.zahlen[0] != 0 || e.zahlen[1] != 0 || e.zahlen[2] != erstes || e.zahlen[3] != erstes) {
        std::string text;
        for (const int zahl : e.zahlen) text += std::to_string(zahl) + '~';
        text += e.bits[0] ? "1~" : "0~";
        text += e.bits[1] ? '1' : '0';
        texte[kFeldZahlen] = text;
    }
    texte[kFeldCode] = std::string(e.code.begin(), e.code.end());
}

void CFensterPlanung::WriteRecords(CAsciZeilen& zeilen)
{
    if (IstGrundstellung()) return;
    AfterRead();
    Worte worte{};
    Texte texte{};
    FillFields(worte, texte);
    const int index = WriteRecord(SatzBuchstabe(), worte, texte, zeilen);
    const Einstellungen& e = m_Einstellungen;
    for (std::size_t i = 0; i < kWertSpalten.size(); ++i) Zahl(zeilen, index, kWertSpalten[i].spalte, kWertBreite, e.werte[i]);
    // Switch 1 is written as '0' too: a blank column reads as on.
    zeilen.InsertLineChar(index, e.schalter1 ? '1' : '0', kSpalteSchalter1);
    if (e.schalter2) zeilen.InsertLineChar(index, '1', kSpalteSchalter2);
    m_Schrift.WriteRecord(zeilen);
}

void CFensterPlanung::Grundstellung()
{
    CStatischesFenster::Grundstellung();
    m_Einstellungen = Einstellungen{};
    m_Schrift = CSchrift();
}

bool CFensterPlanung::IstGrundstellung() const
{
    const CSchrift start;
    return CStatischesFenster::IstGrundstellung() && m_Einstellungen == Einstellungen{} && m_Schrift.IsEqual(&start);
}
