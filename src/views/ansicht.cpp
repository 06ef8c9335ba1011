// A view definition: default geometry and its "0H" record.

#include "views/ansicht.h"

#include <string>

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "base/fixfeld.h"
#include "base/flagbits.h"
#include "base/progmodus.h"
#include "base/zeichenmittel.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"
#include "views/aktdatum.h"
#include "views/mask0.h"

using namespace masktyp;

namespace {

constexpr int kAnsichtBreite = 378;
constexpr int kAnsichtTyp = 2;
constexpr int kAnsichtOffen = 4;
constexpr int kAnsichtFlag = 6;
constexpr int kAnsichtVv = 7;
constexpr int kAnsichtTag = 8;
constexpr int kAnsichtArt = 17;
constexpr int kAnsichtZeichen = 18;
constexpr int kAnsichtVv4 = 19;
constexpr int kAnsichtFelderAb = 26;
constexpr int kAnsichtKomma = 28;

}  // namespace

CAnsicht::CAnsicht() : m_Schrift(CZeichenMittel::Get().DefaultFont()) {}

void CAnsicht::SetDefaults(std::uint16_t typ)
{
    const auto setze = [this](int x, int y, int breite, int hoehe, int p1, int p2, int p3) {
        m_nX = x;
        m_nY = y;
        m_nBreite = breite;
        m_nHoehe = hoehe;
        m_aPane[0] = p1;
        m_aPane[1] = p2;
        if (p3 >= 0) m_aPane[2] = p3;
    };
    const bool light = CProgModus::IsLightModus();
    if (typ == kAb) {
        setze(10, 200, 500, 400, 100, light ? 0 : 80, -1);
    } else if (typ == kAl) {
        setze(60, 10, 350, 380, 150, 200, 0);
    } else if (typ == kBe) {
        setze(50, 50, 450, 300, 80, 200, 0);
    } else if (typ == kKa) {
        setze(60, 10, 350, 280, 100, 200, 0);
    } else if (typ == kLR) {
        setze(100, 50, 550, 300, 40, 260, 0);
    } else if (typ == kPa) {
        setze(50, 50, 450, 300, 150, 200, 0);
    } else if (typ == kPv) {
        setze(5, 5, 450, 300, 50, 200, 0);
    } else if (typ == kTT) {
        setze(540, 100, 470, 180, 80, 0, 0);
    } else if (typ == kVp) {
        setze(400, 10, 380, light ? 380 : 510, 100, light ? 145 : 270, 100);
    } else if (typ == kVv) {
        setze(5, 5, light ? 200 : 450, 400, 50, 150, 100);
    } else {
        setze(60, 10, 350, 280, 100, 200, 100);
    }
}

void CAnsicht::AfterRead()
{
    m_cArt = m_cGespeicherteArt;
    if (CElListe* liste = TheDaten().GetListe(m_cArt)) {
        m_pElement = m_strElement.empty() ? nullptr : liste->FindByName(m_strElement, CElListe::kNameStill);
    }
    if (static_cast<unsigned char>(m_cAnsichtZeichen) < ' ') m_cAnsichtZeichen = ' ';
}

void CAnsicht::BeforeWrite()
{
    m_cGespeicherteArt = m_cArt;
    if (m_pElement != nullptr) m_strElement = m_pElement->m_strName;
}

void CAnsicht::WriteRecord(CAsciZeilen& zeilen)
{
    BeforeWrite();
    const int zeile = zeilen.AddLine("0H", kAnsichtBreite);
    zeilen.InsertLineChar(zeile, BuchstabeFromTypCode(m_nTyp), kAnsichtTyp);
    if (IsOpen()) zeilen.InsertLineChar(zeile, '1', kAnsichtOffen);
    const bool vv = m_nTyp == kVv;
    if (vv ? m_aVorschlagSchalter[0] : (m_nAnsichtFlags & kFlag0) != 0) zeilen.InsertLineChar(zeile, '1', kAnsichtFlag);
    if (vv) {
        if (m_aVorschlagSchalter[1]) zeilen.InsertLineChar(zeile, '1', kAnsichtVv);
        if (m_aVorschlagSchalter[2]) zeilen.InsertLineChar(zeile, '2', kAnsichtVv);
        if (m_aVorschlagSchalter[3]) zeilen.InsertLineChar(zeile, '1', kAnsichtVv4);
    }
    if (m_nTyp == kKa) zeilen.PutDatum(zeile, m_KalenderTag.GetTag(), kAnsichtTag, 8, 0, CAsciZeilen::kDatumTag);
    zeilen.InsertLineChar(zeile, m_cGespeicherteArt, kAnsichtArt);
    zeilen.InsertLineChar(zeile, m_cAnsichtZeichen, kAnsichtZeichen);
    int spalte = zeilen.PutFeld(zeile, kAnsichtKomma, kPutLeer);
    spalte = zeilen.PutFeld(zeile, spalte, kPutText, PaarText(m_nX, m_nY));
    spalte = zeilen.PutFeld(zeile, spalte, kPutLeer);
    spalte = zeilen.PutFeld(zeile, spalte, kPutText, PaarText(m_nBreite, m_nHoehe));
    for (int i = 0; i < 3; ++i) {
        spalte = zeilen.PutFeld(zeile, spalte, kPutText, std::to_string(m_aPane[static_cast<std::size_t>(i)]));
    }
    spalte = zeilen.PutFeld(zeile, spalte, kPutLeer);
    const int feld8 = vv ? m_aVorschlagZahlen[0] : m_nTyp == kVp ? m_nVtrDialogWert : 0;
    spalte = zeilen.PutFeld(zeile, spalte, kPutZahl, {}, feld8);
    for (std::size_t i = 1; i < 4; ++i) spalte = zeilen.PutFeld(zeile, spalte, kPutZahl, {}, vv ? m_aVorschlagZahlen[i] : 0);
    for (int i = 12; i <= 14; ++i) spalte = zeilen.PutFeld(zeile, spalte, kPutLeer);
    spalte = zeilen.PutFeld(zeile, spalte, kPutText, m_strElement);
    spalte = zeilen.PutFeld(zeile, spalte, kPutZahl, {}, (m_nAnsichtFlags & kFlag2) != 0 ? 1 : 0);
    zeilen.PutFeld(zeile, spalte, kPutZahl, {}, (m_nAnsichtFlags & kFlag3) != 0 ? 1 : 0);
    m_Schrift.WriteRecord(zeilen);
}

void CAnsicht::ReadRecord(std::string_view line)
{
    const auto zeichen = [line](int spalte) {
        return spalte < static_cast<int>(line.size()) ? line[static_cast<std::size_t>(spalte)] : ' ';
    };
    m_nTyp = TypCodeFromBuchstabe(zeichen(kAnsichtTyp));
    m_cGespeicherteArt = zeichen(kAnsichtArt);
    m_cAnsichtZeichen = zeichen(kAnsichtZeichen);
    SetzeBits(m_nFlags, kOffen, zeichen(kAnsichtOffen) == '1');
    SetzeBits(m_nAnsichtFlags, kFlag0, zeichen(kAnsichtFlag) == '1');
    if (m_nTyp == kKa && line.size() >= static_cast<std::size_t>(kAnsichtTag + 8)) {
        const int ymd = TextToInt(line.substr(kAnsichtTag, 8));
        if (ymd > 0) m_KalenderTag.Set(ymd, 1);
        if (const CDatum heute = AktDatumImSchuljahr(); !heute.IsEmpty()) m_KalenderTag = heute;
    }
    if (m_nTyp == kVv) {
        m_aVorschlagSchalter = {zeichen(kAnsichtFlag) == '1', zeichen(kAnsichtVv) == '1', zeichen(kAnsichtVv) == '2',
                                zeichen(kAnsichtVv4) == '1'};
    }
    const std::string_view felder = line.size() > kAnsichtFelderAb ? line.substr(kAnsichtFelderAb) : std::string_view();
    const CFeldZeile zeile(felder);
    const std::array<int, 4> position = [&zeile] {
        std::array<int, 4> werte{};
        ParseSlashInts(zeile.Feld(1), werte);
        return werte;
    }();
    m_nX = position[0];
    m_nY = position[1];
    std::array<int, 4> groesse{};
    ParseSlashInts(zeile.Feld(3), groesse);
    m_nBreite = groesse[0];
    m_nHoehe = groesse[1];
    for (int i = 0; i < 3; ++i) m_aPane[static_cast<std::size_t>(i)] = zeile.IntFeld(4 + i);
    if (const int wert = zeile.IntFeld(8); wert != 0) {
        if (m_nTyp == kVp) m_nVtrDialogWert = wert;
        if (m_nTyp == kVv) m_aVorschlagZahlen[0] = wert;
    }
    for (std::size_t i = 1; i < 4; ++i) {
        if (const int wert = zeile.IntFeld(8 + static_cast<int>(i)); wert != 0 && m_nTyp == kVv) m_aVorschlagZahlen[i] = wert;
    }
    m_strElement = zeile.Feld(15);
    if (!zeile.Feld(16).empty()) SetzeBits(m_nAnsichtFlags, kFlag2, zeile.IntFeld(16) != 0);
    if (!zeile.Feld(17).empty()) SetzeBits(m_nAnsichtFlags, kFlag3, zeile.IntFeld(17) != 0);
}
