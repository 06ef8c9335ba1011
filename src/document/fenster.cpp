// The window descriptor: copying, the generic "0D" record and the settings
// an arrangement takes from and gives to a live descriptor.

#include "document/fenster.h"

#include <cstdio>

#include "base/kennbuchstaben.h"
#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "base/fixfeld.h"

namespace {

// Record columns.
constexpr int kSpalteMinimiert = 19;
constexpr int kSpalteOffen = 21;
constexpr int kSpalteFelder = 24;    // the writer's field 0
constexpr std::size_t kFensterLeseFelder = 22;  // the reader counts fields from here

// Record fields.
constexpr std::size_t kFeldPosition = 4;
constexpr std::size_t kFeldMinimiert = 5;
constexpr std::size_t kFeldGroesse = 6;
constexpr std::size_t kFeldPane = 10;  // panes 1 to 3 in fields 10 to 12

constexpr int kGroesstePosition = 10000;
constexpr int kErsatzPosition = 10;
constexpr int kErsatzGroesse = 500;

constexpr FlagBuchstabe kFlagBuchstaben[] = {
    {'A', CFenster::kOffen},  {'N', CFenster::kAusgeschlossen}, {'n', CFenster::kVariante},
    {'F', CFenster::kAktiv},  {'M', CFenster::kMinimiert},
};

}  // namespace

std::string PaarText(int erstes, int zweites)
{
    char puffer[32];
    std::snprintf(puffer, sizeof puffer, "%d/%d", erstes, zweites);
    return puffer;
}

std::string FensterTypText(std::uint16_t typ)
{
    return {static_cast<char>(typ >> 8), static_cast<char>(typ & 0xFF)};
}

CFenster::CFenster() = default;

CFenster::CFenster(const CFenster& andere) : CElement0() { CopyFrom(andere); }

CFenster& CFenster::operator=(const CFenster& andere)
{
    if (this != &andere) CopyFrom(andere);
    return *this;
}

void CFenster::CopyFrom(const CFenster& andere)
{
    m_strName = andere.m_strName;
    m_strElement = andere.m_strElement;
    m_nFlags = andere.m_nFlags;
    m_cArt = andere.m_cArt;
    m_nTyp = andere.m_nTyp;
    m_nNummer = andere.m_nNummer;
    m_pElement = andere.m_pElement;
    m_nX = andere.m_nX;
    m_nY = andere.m_nY;
    m_nMinX = andere.m_nMinX;
    m_nMinY = andere.m_nMinY;
    m_nBreite = andere.m_nBreite;
    m_nHoehe = andere.m_nHoehe;
    m_DatumVon = andere.m_DatumVon;
    m_DatumBis = andere.m_DatumBis;
    m_aPane = andere.m_aPane;
    m_nOpenArgument = andere.m_nOpenArgument;
    m_nId = andere.m_nId;
}

void CFenster::CopyFromPtr(const CFenster* andere)
{
    if (andere != nullptr) CopyFrom(*andere);
}

void CFenster::ReadRecord(std::string_view line)
{
    const auto spalte = [&line](std::size_t i) { return i < line.size() ? line[i] : '\0'; };
    const std::string_view felder = line.size() > kFensterLeseFelder ? line.substr(kFensterLeseFelder) : std::string_view();
    SetzeBits(m_nFlags, kOffen, spalte(kSpalteOffen) == '1');
    SetzeBits(m_nFlags, kMinimiert, spalte(kSpalteMinimiert) == '1');

    std::array<int, 4> werte{};
    ParseSlashInts(GetFeld(felder, kFeldPosition), werte);
    m_nX = werte[0] > kGroesstePosition ? kErsatzPosition : werte[0];
    m_nY = werte[1] > kGroesstePosition ? kErsatzPosition : werte[1];
    if ((m_nFlags & kMinimiert) != 0) {
        if (const std::string text = GetFeld(felder, kFeldMinimiert); !text.empty()) {
            werte = {};
            ParseSlashInts(text, werte);
            m_nMinX = werte[0];
            m_nMinY = werte[1];
        }
    }
    if (const std::string text = GetFeld(felder, kFeldGroesse); !text.empty()) {
        werte = {};
        ParseSlashInts(text, werte);
        m_nBreite = werte[0] < 0 ? kErsatzGroesse : werte[0];
        m_nHoehe = werte[1] < 0 ? kErsatzGroesse : werte[1];
    }
    for (std::size_t i = 0; i < 3; ++i) {
        if (const int wert = TextToInt(GetFeld(felder, static_cast<int>(kFeldPane + i))); wert != 0) m_aPane[i] = wert;
    }
    m_aPane[3] = 0;
}

void CFenster::GetRecordFields(Worte& worte, Texte& texte) const
{
    worte.fill(0);
    for (std::string& text : texte) text.clear();
    texte[kFeldPosition] = PaarText(m_nX, m_nY);
    if ((m_nFlags & kMinimiert) != 0) texte[kFeldMinimiert] = PaarText(m_nMinX, m_nMinY);
    texte[kFeldGroesse] = PaarText(m_nBreite, m_nHoehe);
    for (std::size_t i = 0; i < 3; ++i) worte[kFeldPane + i] = static_cast<std::uint16_t>(m_aPane[i]);
}

int CFenster::WriteRecord(char buchstabe, const Worte& worte, const Texte& texte, CAsciZeilen& zeilen) const
{
    const int index = zeilen.AddLine(std::string("0D") + buchstabe, 0);
    if ((m_nFlags & kMinimiert) != 0) zeilen.InsertLineChar(index, '1', kSpalteMinimiert);
    if ((m_nFlags & kOffen) != 0) zeilen.InsertLineChar(index, '1', kSpalteOffen);
    int spalte = zeilen.PutFeld(index, kSpalteFelder, kPutLeer);
    for (std::size_t i = 1; i < kFelder; ++i) {
        if (worte[i] != 0) {
            spalte = zeilen.PutFeld(index, spalte, kPutZahl, {}, worte[i]);
        } else if (!texte[i].empty()) {
            spalte = zeilen.PutFeld(index, spalte, kPutText, texte[i]);
        } else {
            spalte = zeilen.PutFeld(index, spalte, kPutLeer);
        }
    }
    return index;
}

void CFenster::SetCreateStruct(CFenster* fenster, CFensterErzeugung& erzeugung)
{
    if (fenster == nullptr || !erzeugung.m_bHatParent) return;
    erzeugung.x = fenster->m_nX;
    erzeugung.y = fenster->m_nY;
    erzeugung.cx = fenster->m_nBreite;
    erzeugung.cy = fenster->m_nHoehe;
    fenster->ClearOpen();
}

// The window-specific parts (the diagnosis window's date pairs, the
// timetable window's date-range and kind-lock flags) join with the windows
// of their subsystems.
void CFenster::TakeSettings(const CFenster& live) { CopyFrom(live); }

void CFenster::GiveSettings(CFenster& live) const
{
    const std::int32_t argument = live.m_nOpenArgument;
    const std::int32_t id = live.m_nId;
    const char art = live.m_cArt;
    live.CopyFrom(*this);
    live.m_nOpenArgument = argument;
    live.m_nId = id;
    if (live.m_nTyp == FensterTyp("Wv")) live.m_cArt = art;
}

std::string CFenster::WriteFlagLetters() const
{
    std::string letters;
    AppendFlagLetters(letters, m_nFlags, kFlagBuchstaben);
    return letters;
}

void CFenster::ReadFlagLetters(std::string_view letters)
{
    ReadFlagLetterBits(letters, m_nFlags, kFlagBuchstaben);
}
