#include "timetable/einstsheet.h"

#include <algorithm>
#include <cctype>

#include "base/meldung.h"
#include "model/daten.h"
#include "model/dokumentaenderung.h"
#include "model/stpel.h"
#include "model/zeitraster.h"
#include "model/zrstunde.h"
#include "timetable/stp.h"
#include "timetable/stplayout.h"

namespace {

constexpr std::array<SEinstFormatTexte, 8> kEinstFormatTabelle{{
    {1, 19003, 19028, 2, 19030, 2},
    {10, 19005, 19030, 2, 19028, 2},
    {11, 19007, 19028, 3, 19030, 3},
    {20, 19009, 19030, 3, 19028, 4},
    {30, 19011, 19028, 4, 19030, 3},
    {91, 19013, 0, 0, 0, 0},
    {92, 19015, 0, 0, 0, 0},
    {94, 19017, 0, 0, 0, 0},
}};

constexpr int kEinstMeldungStandard = 10082;
constexpr int kEinstProzentMin = 50;
constexpr int kEinstProzentMax = 200;

constexpr std::array<SEinstLayoutBox, 19> kEinstLayoutTabelle{{
    {kEinstBoxDoppel, CStp::kDoppelEinzeln, false, 10509, 1, 10795},
    {kEinstBoxKollision, CStp::kKollisionenEigenesFeld, false, 10509, 4, 10795},
    {10796, CStp::kNachGueltigkeit, false, 10509, 5, 10795},
    {10756, StpFlagBit(2, 5), true, 50306, 2, 10795},
    {10757, CStp::kFlag40, false, 50306, 3, 10795},
    {10644, CStp::kKlassenZusammen, false, 50207, 1, 10795},
    {10678, CStp::kOhneAlias, true, 8099, 4, 0},
    {10673, CStp::kGeaendertRot, false, 10510, 2, 10672},
    {10674, StpFlagBit(1, 6), false, 9023, 1, 10672},
    {10675, StpFlagBit(1, 7), false, 9027, 1, 10672},
    {10676, StpFlagBit(2, 0), false, 10510, 3, 10672},
    {10677, StpFlagBit(2, 1), false, 10510, 4, 10672},
    {10755, CStp::kLeereZeilenWeg, false, 50306, 1, 10815},
    {10406, StpFlagBit(2, 2), false, 9070, 2, 10815},
    {10791, CStp::kLupeAutomatisch, false, 61482, 3, 0},
    {10475, CStp::kTrennlinie, false, 11510, 1, 0},
    {10521, StpFlagBit(3, 7), false, 11526, 1, 0},
    {10937, StpFlagBit(3, 2), false, 11621, 1, 10816},
    {10939, StpFlagBit(3, 3), false, 11623, 1, 10816},
}};

// Boxes the minute timetable hides.
constexpr std::array<int, 5> kEinstOhneMinuten{10475, 10521, 10755, 10791, 10937};

struct SEinstHilfe {
    int von, bis;  // control ids
    int thema;
};
constexpr std::array<SEinstHilfe, 11> kEinstHilfeTabelle{{
    {10043, 10043, 0x2273B}, {10044, 10044, 0x203FB}, {10045, 10045, 0x2273D}, {10076, 10076, 0x2273D},
    {10079, 10079, 0x2275F}, {10137, 10137, 0x22799}, {10163, 10164, 0x227B3}, {10169, 10170, 0x227B9},
    {10167, 10168, 0x227BB}, {10171, 10172, 0x227BB}, {10195, 10198, 0x227D5},
}};
constexpr int kEinstHilfeDialog = 0x20000;

bool EinstLayoutMitKollision(int layout) { return layout == 1 || layout == 11 || layout == 30; }

}  // namespace

int EinstEditorArt(std::uint8_t zielBits, int layoutCode)
{
    if ((zielBits & kEinstZielTitel) != 0) return kEditorTitel;
    if ((zielBits & kEinstZielSpalten) != 0) {
        switch (layoutCode) {
        case 1: return kEditorWochentage;
        case 10: return kEditorStunden;
        case 11: return kEditorWochen;
        case 20: return kEditorWochenstunden;
        default: return kEditorKurznamen;
        }
    }
    if ((zielBits & kEinstZielZeilen) != 0) {
        switch (layoutCode) {
        case 1: return kEditorStunden;
        case 10: return kEditorWochentage;
        case 11: return kEditorWochenstunden;
        case 20: return kEditorKurznamen;
        default: return kEditorWochenstunden;
        }
    }
    return kEditorStundenfeld;
}

const SEinstFormatTexte* EinstFormatTexte(int format)
{
    for (const SEinstFormatTexte& zeile : kEinstFormatTabelle) {
        if (zeile.format == format) return &zeile;
    }
    return nullptr;
}

int EinstProzent(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])) != 0) ++i;
    const bool negativ = i < text.size() && text[i] == '-';
    if (negativ || (i < text.size() && text[i] == '+')) ++i;
    long wert = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) != 0; ++i) {
        wert = std::min<long>(wert * 10 + (text[i] - '0'), kEinstProzentMax * 10L);
    }
    if (negativ) wert = -wert;
    return static_cast<int>(std::clamp<long>(wert, kEinstProzentMin, kEinstProzentMax));
}

void EinstGanzeWocheSetzen(CStp& kopie)
{
    const CZeitraster& raster = TheZeitraster();
    const bool ganz = kopie.m_nErstePeriode == 1 && kopie.m_nLetztePeriode >= raster.m_nStundenProTag &&
                      kopie.m_nErsteWochenStunde == 1 && kopie.m_nLetzteWochenStunde >= raster.GetStunden();
    kopie.SetFlag(CStp::kZeitrasterBereich, ganz);
}

void EinstWochenstundenAusrichten(CStp& kopie)
{
    const CZeitraster& raster = TheZeitraster();
    const auto eintrag = [&raster](int stunde) { return raster.GetStunde(stunde); };
    for (const CZrStunde* s = eintrag(kopie.m_nErsteWochenStunde);
         s != nullptr && (s->m_nFlags & CZrStunde::kErsteTag) == 0 && s->m_nPeriode > kopie.m_nErstePeriode &&
         kopie.m_nErsteWochenStunde > 1;
         s = eintrag(kopie.m_nErsteWochenStunde)) {
        --kopie.m_nErsteWochenStunde;
    }
    for (const CZrStunde* s = eintrag(kopie.m_nLetzteWochenStunde);
         s != nullptr && (s->m_nFlags & CZrStunde::kLetzteTag) == 0 && s->m_nPeriode < kopie.m_nLetztePeriode &&
         kopie.m_nLetzteWochenStunde < raster.GetStunden();
         s = eintrag(kopie.m_nLetzteWochenStunde)) {
        ++kopie.m_nLetzteWochenStunde;
    }
}

bool EinstUebernahme(CStp& kopie, CStp& ziel, CStpLayout* layout, const SEinstProzente& prozente)
{
    MarkDokumentGeaendert();
    EinstGanzeWocheSetzen(kopie);
    if (kopie.GetLayoutCode() < 11) EinstWochenstundenAusrichten(kopie);
    kopie.m_nProzentLupe = static_cast<std::int16_t>(std::clamp(prozente.lupe, kEinstProzentMin, kEinstProzentMax));
    kopie.m_nProzentLegende =
        static_cast<std::int16_t>(std::clamp(prozente.legende, kEinstProzentMin, kEinstProzentMax));
    kopie.m_nProzentTitel = static_cast<std::int16_t>(std::clamp(prozente.titel, kEinstProzentMin, kEinstProzentMax));

    const int vorher = ziel.m_nFormat;
    ziel.CopyFrom(kopie, CStp::kViewsBehalten);
    bool angenommen = true;
    if (ziel.HatFlag(CStp::kStandard) && ziel.m_nFormat > 11) {
        // The format code carries the basic layout too (GetLayoutCode).
        ziel.m_nFormat = vorher;
        angenommen = false;
    }
    if (layout != nullptr) {
        layout->SetZeitbereich(ziel.m_nVonTag, ziel.m_nBisTag);
        CElListe* liste = layout->m_pListe;
        if (liste == nullptr || liste->m_cArt != ziel.m_cArt) {
            CElListe* neu = TheDaten().GetListe(ziel.m_cArt);
            // A kind without elements shows nothing rather than a stale element.
            layout->m_pListe = neu;
            layout->m_pElement = neu != nullptr && neu->GetSize() > 0 ? dynamic_cast<CStpEl*>(neu->GetAt(0)) : nullptr;
            layout->m_pLetztesElement = nullptr;
        }
    }
    ziel.DeriveFonts();
    ziel.ApplyToViews();
    if (!angenommen) ShowMeldung(kEinstMeldungStandard);
    return angenommen;
}

int EinstHilfeThema(int control, int dialog)
{
    if (control == 10777 || control == 10778) return 0x22A19;
    for (const SEinstHilfe& eintrag : kEinstHilfeTabelle) {
        if (control >= eintrag.von && control <= eintrag.bis) return eintrag.thema;
    }
    return kEinstHilfeDialog + dialog;
}

int EinstStilIndex(int wert)
{
    const auto* it = std::find(kEinstStile.begin(), kEinstStile.end(), wert);
    return it == kEinstStile.end() ? 0 : static_cast<int>(it - kEinstStile.begin());
}

const std::array<SEinstLayoutBox, 19>& EinstLayoutBoxen() { return kEinstLayoutTabelle; }

int SEinstLayoutZustand::Index(int id)
{
    for (std::size_t i = 0; i < kEinstLayoutTabelle.size(); ++i) {
        if (kEinstLayoutTabelle[i].id == id) return static_cast<int>(i);
    }
    return -1;
}

void SEinstLayoutZustand::Laden(const CStp& stp, bool minutenModus)
{
    minuten = minutenModus;
    const int layout = stp.GetLayoutCode();
    for (std::size_t i = 0; i < kEinstLayoutTabelle.size(); ++i) {
        const SEinstLayoutBox& box = kEinstLayoutTabelle[i];
        an[i] = stp.HatFlag(box.bit) != box.invertiert;
        sichtbar[i] = true;
        if (minuten && std::find(kEinstOhneMinuten.begin(), kEinstOhneMinuten.end(), box.id) != kEinstOhneMinuten.end()) {
            sichtbar[i] = false;
        }
    }
    const auto doppel = static_cast<std::size_t>(Index(kEinstBoxDoppel));
    const auto kollision = static_cast<std::size_t>(Index(kEinstBoxKollision));
    if (minuten) {
        an[doppel] = stp.HatFlag(CStp::kKollisionenTrennen);
        an[kollision] = stp.HatFlag(CStp::kGleicherBeginnZusammen);
        if (!EinstLayoutMitKollision(layout)) {
            sichtbar[doppel] = false;
            an[doppel] = false;
        }
    }
    if (!EinstLayoutMitKollision(layout)) {
        sichtbar[kollision] = false;
        an[kollision] = false;
    }
}

void SEinstLayoutZustand::Speichern(CStp& stp) const
{
    for (std::size_t i = 0; i < kEinstLayoutTabelle.size(); ++i) {
        const SEinstLayoutBox& box = kEinstLayoutTabelle[i];
        std::uint32_t bit = box.bit;
        if (box.id == kEinstBoxDoppel && minuten) bit = CStp::kKollisionenTrennen;
        stp.SetFlag(bit, an[i] != box.invertiert);
        if (box.id == kEinstBoxKollision && minuten) stp.SetFlag(CStp::kGleicherBeginnZusammen, an[i]);
    }
}
