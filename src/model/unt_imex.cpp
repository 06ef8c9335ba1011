// A lesson in the interchange record: one kind-5 record per coupling line
// (or per class of a line), one kind-11 record per placement, and the
// import of one line into the lesson.

#include <algorithm>
#include <cstdio>
#include <string>

#include "base/datum.h"
#include "base/datumformat.h"
#include "base/linguaformat.h"
#include "base/tagelaeufe.h"
#include "base/wertcodes.h"
#include "base/zeitbereich.h"
#include "model/alias.h"
#include "model/aliassuche.h"
#include "model/beschreibung.h"
#include "model/daten.h"
#include "model/detail/untsatzspalten.h"
#include "model/elementimex.h"
#include "model/fa.h"
#include "model/gru.h"
#include "model/imexsatzkern.h"
#include "model/kla.h"
#include "model/koppzeile.h"
#include "model/le.h"
#include "model/minutenstundenplan.h"
#include "model/raum.h"
#include "model/unt.h"
#include "model/untfeldleser.h"
#include "model/untschueler.h"
#include "model/untstundengrenze.h"
#include "model/untstd.h"
#include "model/untstdliste.h"
#include "model/zeitraster.h"
#include "model/zrstunde.h"
#include "model/stundenzeit.h"

namespace {

constexpr int kImExUnterricht = 5;
constexpr int kOptZeileEinzeln = 0x1;
constexpr int kOptAliasEinerKlasse = 0x4;
constexpr int kOptKlassenListe = 0x10;
constexpr int kOptStundenZusammen = 0x100;
constexpr int kOptAliasMitFach = 0x400;
constexpr int kZwoelftel = 12;

std::string Hhmm(int minuten)
{
    char text[8];
    std::snprintf(text, sizeof text, "%02d%02d", minuten / 60 % 100, minuten % 60);
    return text;
}

std::string OhneEndBlanks(const WertCode& code)
{
    std::string text(code.begin(), code.end());
    text.erase(text.find_last_not_of(std::string_view(" \0", 2)) + 1);
    return text;
}

// Field 8: the class of the record's class position, all classes of the
// line joined by "," (marker M) or a class alias (marker A).
void WriteKlassen(CImExSatzKern& satz, const CUnt& unt, const CKoppZeile& zeile)
{
    std::vector<CKla*> klassen;
    zeile.GetKlassen(unt, klassen);
    std::erase(klassen, nullptr);
    const bool mehrere = klassen.size() >= 2;
    if (satz.HasOption(kOptZeileEinzeln) && (mehrere || (klassen.size() == 1 && satz.HasOption(kOptAliasEinerKlasse)))) {
        std::vector<CElement*> menge(klassen.begin(), klassen.end());
        std::string name;
        const CElement* fach = zeile.GetElement(unt, 'F');
        const std::string muster = satz.HasOption(kOptAliasMitFach) && fach != nullptr ? fach->m_strName : std::string();
        if (FindAliasForSet('K', menge, name, 0, muster) != nullptr) {
            satz.SetFeld(CUntFeld::KlassenArt, "A");
            satz.SetFeld(CUntFeld::Klasse, name);
            return;
        }
    }
    if (satz.HasOption(kOptKlassenListe) && mehrere) {
        std::string namen;
        for (const CKla* kla : klassen) {
            if (!namen.empty()) namen += ',';
            namen += kla->m_strName;
        }
        satz.SetFeld(CUntFeld::KlassenArt, "M");
        satz.SetFeld(CUntFeld::Klasse, namen);
        return;
    }
    satz.SetFeld(CUntFeld::KlassenArt, "K");
    const int position = std::max(satz.GetSub2(), 0);
    if (position < static_cast<int>(zeile.m_aKlaIndex.size())) {
        const int index = zeile.m_aKlaIndex[static_cast<std::size_t>(position)];
        if (index >= 1 && index <= static_cast<int>(unt.m_apKla.size())) {
            satz.SetFeldName(CUntFeld::Klasse, unt.m_apKla[static_cast<std::size_t>(index - 1)], kImExArtKlasse);
        }
    }
}

// The class the record names (marker K), for fields 28 and 41.
CKla* KlasseDesSatzes(const CUnt& unt, const CKoppZeile& zeile, const CImExSatzKern& satz)
{
    const int position = std::max(satz.GetSub2(), 0);
    if (position >= static_cast<int>(zeile.m_aKlaIndex.size())) return nullptr;
    const int index = zeile.m_aKlaIndex[static_cast<std::size_t>(position)];
    return index >= 1 && index <= static_cast<int>(unt.m_apKla.size()) ? unt.m_apKla[static_cast<std::size_t>(index - 1)]
                                                                     : nullptr;
}

}  // namespace

void CUnt::WriteImEx(CImExSatzKern& satz)
{
    if (!m_strText2.empty()) {
        satz.SetZeile(1, m_strText2, CImExSatzKern::kFeldErsetzen);
    } else {
        satz.SetZeile(0, std::to_string(m_nNummer), CImExSatzKern::kFeldErsetzen);
    }
    satz.SetFeldInt(CUntFeld::Nummer, m_nNummer);
    satz.SetFeld(CUntFeld::Fremddaten, m_strText3);
    satz.SetFeld(CUntFeld::Fremdschluessel, m_strText2);
    if (const CAlias* alias = FindAliasUnt(this, {}, 0); alias != nullptr) {
        satz.SetFeld(CUntFeld::Alias, alias->m_strName);
        satz.SetFeldInt(CUntFeld::AliasFlags, ImExAliasFlags(*alias));
    }
    const bool halb = (m_nFlags & kHalbeStunde) != 0;
    satz.SetFeldInt(CUntFeld::Wochenstunden, m_nStunden * kZwoelftel - (halb ? kZwoelftel / 2 : 0));

    const int zeilenIndex = satz.GetSub1();
    CKoppZeile* zeile = zeilenIndex >= 0 && zeilenIndex < static_cast<int>(m_aKoppZeilen.size())
                            ? &m_aKoppZeilen[static_cast<std::size_t>(zeilenIndex)]
                            : nullptr;
    if (zeile != nullptr) {
        satz.SetFeldName(CUntFeld::Fach, zeile->GetElement(*this, 'F'), kImExArtFach);
        WriteKlassen(satz, *this, *zeile);
        if (CKla* kla = KlasseDesSatzes(*this, *zeile, satz); kla != nullptr) {
            const std::size_t index = static_cast<std::size_t>(std::ranges::find(m_apKla, kla) - m_apKla.begin());
            const char zeichen = index < m_aKlaZeichen.size() ? static_cast<char>(m_aKlaZeichen[index]) : 0;
            if (zeichen > ' ') satz.SetFeldChar(CUntFeld::Teilung, zeichen);
            satz.SetFeldInt(CUntFeld::KlaWert, WertFuerElement(this, kla, nullptr, 0));
        }
        const CElement* le = zeile->GetElement(*this, 'L');
        satz.SetFeldName(CUntFeld::Lehrer, le, kImExArtLehrer);
        if (le != nullptr) {
            const bool ganz = satz.HasOption(kOptKlassenListe) && zeile->m_aKlaIndex.size() >= 2;
            satz.SetFeldInt(CUntFeld::LeWert, ganz ? WertFuerElement(this, le, nullptr, 0)
                                     : KoppZeileWert(this, le, zeilenIndex, 0));
        }
    }
    const bool kopplung = m_apFa.size() > 1 || m_apKla.size() > 1 || m_apLe.size() > 1;
    satz.SetFeld(CUntFeld::Kopplung, kopplung ? "T" : "F");
    if (m_pZeitbereich != nullptr) satz.SetFeld(CUntFeld::Gueltigkeit, TageBitsText(m_pZeitbereich->m_Schultage));
    WriteImExDatum(satz, CUntFeld::Von, m_VonDatum, (m_nLeer & kLeerVon) != 0);
    WriteImExDatum(satz, CUntFeld::Bis, m_BisDatum, (m_nLeer & kLeerBis) != 0);
    std::string flags;
    WriteFlagLetters(flags);
    if ((m_nZustand2 & kZ2Inaktiv) != 0) flags += 'i';
    satz.SetFeld(CUntFeld::Flags, flags);
    if (zeile != nullptr) {
        if (zeile->m_nNummer <= 0) zeile->m_nNummer = TheDaten().NaechsteKoppZeilenNummer();
        satz.SetFeldInt(CUntFeld::ZeilenNr, zeile->m_nNummer);
    }
    if (satz.GetSatzArt(0) == kImExUnterricht) {
        WriteImExZeile(satz, zeile);
    } else {
        WriteImExStunde(satz, zeile);
    }
}

void CUnt::WriteImExZeile(CImExSatzKern& satz, const CKoppZeile* zeile) const
{
    if (zeile != nullptr) {
        satz.SetFeldName(CUntFeld::Raum, zeile->GetElement(*this, 'R'), kImExArtRaum);
        satz.SetFeldName(CUntFeld::WunschRaum, zeile->GetElement(*this, 'S'), kImExArtRaum);
        satz.SetFeldChar(CUntFeld::ZeilenCode, zeile->m_cCode);
        if ((zeile->m_nFlags & CKoppZeile::kAnzahl1Leer) == 0) satz.SetFeldInt(CUntFeld::Maennlich, zeile->m_nSchueler1);
        if ((zeile->m_nFlags & CKoppZeile::kAnzahl2Leer) == 0) satz.SetFeldInt(CUntFeld::Weiblich, zeile->m_nSchueler2);
        satz.SetFeld(CUntFeld::ZeilenText, zeile->m_strText1);
        satz.SetFeld(CUntFeld::ZeilenText2, zeile->m_strText2);
        satz.SetFeld(CUntFeld::ZeilenWert, OhneEndBlanks(zeile->m_szWert));
        satz.SetFeld(CUntFeld::UntArt, zeile->m_strText3);
        satz.SetFeldChar(CUntFeld::ZeilenArt, zeile->m_cZeile);
        satz.SetFeld(CUntFeld::ZeilenGrund, zeile->m_strText4);
    }
    if (!m_strCodes.empty()) satz.SetFeldChar(CUntFeld::Statistik, m_strCodes.front());
    satz.SetFeld(CUntFeld::StatistikAlle, m_strCodes);
    satz.SetFeldChar(CUntFeld::Kollision, m_cKollision);
    satz.SetFeldChar(CUntFeld::FolgeKla, m_cFolgeKla != 0 ? m_cFolgeKla : ' ');
    satz.SetFeldChar(CUntFeld::FolgeLe, m_cFolgeLe != 0 ? m_cFolgeLe : ' ');
    if (m_pGru != nullptr) satz.SetFeld(CUntFeld::Gruppe, m_pGru->m_strName);
    if (m_pBeschreibung != nullptr) satz.SetFeld(CUntFeld::Beschreibung, m_pBeschreibung->m_strName);
    satz.SetFeld(CUntFeld::Text, m_strText1);
    if ((m_nLeer & kLeerNummernFeld) == 0) satz.SetFeldInt(CUntFeld::Jahresstunden, m_nNummernFeld);
    satz.SetFeld(CUntFeld::Wert, OhneEndBlanks(m_szWert));
    if (m_pSchueler != nullptr) {
        if ((m_pSchueler->m_nLeer & CUntSchueler::kMinimumLeer) == 0) satz.SetFeldInt(CUntFeld::SchuelerMin, m_pSchueler->m_nMinimum);
        if ((m_pSchueler->m_nLeer & CUntSchueler::kMaximumLeer) == 0) satz.SetFeldInt(CUntFeld::SchuelerMax, m_pSchueler->m_nMaximum);
    }
    if ((m_nZustand4 & kZ4Farben) != 0) {
        satz.SetFeldInt(CUntFeld::UntVordergrund, static_cast<int>(CImExSatzKern::FarbeUmkehren(m_nVordergrund)));
        satz.SetFeldInt(CUntFeld::UntHintergrund, static_cast<int>(CImExSatzKern::FarbeUmkehren(m_nHintergrund)));
    }
}

void CUnt::WriteImExStunde(CImExSatzKern& satz, const CKoppZeile* zeile) const
{
    const int index = satz.GetSub3();
    const bool minuten = IsMinutenStundenplan() && m_pMinStd != nullptr;
    // In minute mode the walk names an entry of the timed entries.
    const CUntStd* eintrag = minuten ? m_pMinStd->GetAt(index)
                             : index >= 0 && index < static_cast<int>(m_aStd.size()) ? &m_aStd[static_cast<std::size_t>(index)]
                                                                                      : nullptr;
    if (eintrag == nullptr) return;
    const CUntStd& std = *eintrag;
    const int raumZeile = zeile != nullptr ? zeile->m_nRaumIndex : 0;
    const auto raumBei = [&](const CUntStd& eintrag) -> const CRaum* {
        if (raumZeile <= 0 || raumZeile > static_cast<int>(eintrag.m_apRaeume.size())) return nullptr;
        return eintrag.m_apRaeume[static_cast<std::size_t>(raumZeile - 1)];
    };
    satz.SetFeldName(CUntStundeFeld::Raum, raumBei(std), kImExArtRaum);
    if (IsMinutenStundenplan()) {
        satz.SetFeldInt(CUntStundeFeld::Tag, std.m_nTag);
        satz.SetFeld(CUntStundeFeld::Beginn, FiveMinuteText(std.m_nBeginn, false));
        satz.SetFeld(CUntStundeFeld::Ende, FiveMinuteText(std.m_nBeginn + std.m_nLaenge, false));
        satz.SetFeld(CUntStundeFeld::Dauer, FiveMinuteText(std.m_nLaenge, true));
        return;
    }
    const CZrStunde* slot = TheZeitraster().GetStunde(std.m_nStunde);
    satz.SetFeld(CUntStundeFeld::Belegt, std.IstPlatziert() ? "1" : "0");
    const int tag = slot != nullptr ? slot->m_nTag : 0;
    const int periode = slot != nullptr ? slot->m_nPeriode : 0;
    satz.SetFeldInt(CUntStundeFeld::Tag, tag);
    const bool zweite = (std.m_nFlags & CUntStd::kZweiteHaelfte) != 0;
    const bool erste = (std.m_nFlags & CUntStd::kErsteHaelfte) != 0;
    satz.SetFeldInt(CUntStundeFeld::Position, std::max(periode - 1, 0) * kZwoelftel + (zweite ? kZwoelftel / 2 : 0));
    const StundenZeit zeit = GetStundenZeit(tag, periode);
    int von = zeit.vonStunde * 60 + zeit.vonMinute;
    int bis = zeit.bisStunde * 60 + zeit.bisMinute;
    const int mitte = (von + bis) / 2;
    const int dauer = (bis - von) / (zweite || erste ? 2 : 1);
    if (zweite) von = mitte;
    if (erste) bis = mitte;
    satz.SetFeld(CUntStundeFeld::Beginn, Hhmm(von));
    satz.SetFeld(CUntStundeFeld::Ende, Hhmm(bis));
    satz.SetFeldInt(CUntStundeFeld::Dauer, dauer);
    int anzahl = 1;
    if (satz.HasOption(kOptStundenZusammen) && std.IstPlatziert()) {
        // The following placements on the same day in the directly
        // following periods, in the same room, join this record.
        for (int n = index + 1; n < static_cast<int>(m_aStd.size()) && n < m_nStunden; ++n) {
            const CUntStd& naechste = m_aStd[static_cast<std::size_t>(n)];
            const CZrStunde* s = TheZeitraster().GetStunde(naechste.m_nStunde);
            if (s == nullptr || s->m_nTag != tag || s->m_nPeriode != periode + anzahl) break;
            if (raumZeile > 0 && raumBei(naechste) != raumBei(std)) break;
            ++anzahl;
        }
    }
    satz.SetFeldInt(CUntStundeFeld::Anzahl, anzahl);
    satz.SetFeldInt(CUntStundeFeld::Zeile, satz.GetSub1() + 1);
}

namespace {

// A lesson date of field n: kept inside the school year; a field with fewer
// than two characters after its letter changes nothing.
void ReadUntDatum(const CImExSatzKern& satz, CImExFeld n, CDatum& datum, std::uint8_t& leer, std::uint8_t bit, bool erster)
{
    if (satz.GetFeld(n).size() < 2) return;
    const int offen = ReadDatumsgrenze(satz.GetFeldRaw(n), datum, 0,
                                       erster ? datumsgrenze::kOffenerAnfang : datumsgrenze::kOffenesEnde);
    if (offen != 0) {
        leer |= bit;
    } else {
        leer &= static_cast<std::uint8_t>(~bit);
    }
}

}  // namespace

int MaxUntStunden()
{
    return TheDaten().m_nKopfVersion >= untsatz::kVersionStunden250 ? untsatz::kStundenNeu : untsatz::kStundenAlt;
}

void CUnt::ReadImEx(CImExSatzKern& satz)
{
    const bool zeilenSatz = satz.GetSatzArt(0) == kImExUnterricht;
    if (zeilenSatz) {
        // Weekly periods beyond what the data file holds are refused, not
        // wrapped, and the lesson keeps its periods.
        double stunden = 0;
        satz.GetFeldInt(CUntFeld::Wochenstunden, stunden);
        if (satz.ZahlImBereich(CUntFeld::Wochenstunden, stunden, 0, MaxUntStunden())) m_nStunden = static_cast<std::uint8_t>(stunden);
    }
    ReadKoppZeilen(*this, satz);
    if (!zeilenSatz) {
        ReadImExStunde(satz);
        return;
    }
    ReadUntDatum(satz, CUntFeld::Von, m_VonDatum, m_nLeer, kLeerVon, true);
    ReadUntDatum(satz, CUntFeld::Bis, m_BisDatum, m_nLeer, kLeerBis, false);
    // A letter the lesson has already is not appended again, so a record
    // read twice (or carrying one letter in 29 and 45) adds it once.
    const auto codeAnhaengen = [&](char c) {
        if (static_cast<unsigned char>(c) > ' ' && m_strCodes.find(c) == std::string::npos) m_strCodes += c;
    };
    if (const std::string codes = satz.GetFeld(CUntFeld::Statistik); !codes.empty()) codeAnhaengen(codes.front());
    for (const char c : satz.GetFeld(CUntFeld::StatistikAlle)) codeAnhaengen(c);
    if (satz.GetZeilenZaehler() == 1) satz.ApplyFeld(CUntFeld::Text, m_strText1);
    if (const std::string flags = satz.GetFeld(CUntFeld::Flags); !flags.empty()) {
        ReadFlagLetters(flags);
        // The letter the export adds for a lesson ignored in the timetable.
        if (flags.find('i') != std::string::npos) m_nZustand2 |= kZ2Inaktiv;
    }
    if (satz.IsGegeben(CUntFeld::FolgeKla)) {
        satz.GetFeldCh(CUntFeld::FolgeKla, m_cFolgeKla);
        m_nZustand1 &= static_cast<std::uint8_t>(~kZ1FolgeKlaLeer);
    }
    if (satz.IsGegeben(CUntFeld::FolgeLe)) {
        satz.GetFeldCh(CUntFeld::FolgeLe, m_cFolgeLe);
        m_nZustand1 &= static_cast<std::uint8_t>(~kZ1FolgeLeLeer);
    }
    if (satz.IsGegeben(CUntFeld::Kollision)) satz.GetFeldCh(CUntFeld::Kollision, m_cKollision);
    if (CElement* beschreibung = satz.HilfsElementAus(kImExArtBeschreibung, CUntFeld::Beschreibung, CImExSatzKern::kFindenOderAnlegen);
        beschreibung != nullptr) {
        m_pBeschreibung = dynamic_cast<CBeschreibung*>(beschreibung);
    }
    if (CElement* gru = satz.HilfsElementAus(kImExArtGruppe, CUntFeld::Gruppe, CImExSatzKern::kFindenOderAnlegen);
        gru != nullptr) {
        m_pGru = dynamic_cast<CGru*>(gru);
    }
    if (satz.FeldZahlNehmen(CUntFeld::Jahresstunden, m_nNummernFeld) == 0) {
        m_nLeer &= static_cast<std::uint8_t>(~kLeerNummernFeld);
    }
    // The first 9 characters; missing ones become blanks.
    const std::string wert = satz.GetFeld(CUntFeld::Wert);
    m_szWert = kWertCodeLeer;
    std::copy_n(wert.begin(), std::min(wert.size(), m_szWert.size()), m_szWert.begin());
    satz.ApplyFeld(CUntFeld::Fremddaten, m_strText3);
    if (const std::string alias = satz.GetFeld(CUntFeld::Alias); !alias.empty()) SetAliasNameUnt(this, alias);
    const bool minGegeben = satz.IsGegeben(CUntFeld::SchuelerMin);
    const bool maxGegeben = satz.IsGegeben(CUntFeld::SchuelerMax);
    if (minGegeben || maxGegeben) {
        if (m_pSchueler == nullptr) SetSchuelerListe(1);
        if (m_pSchueler != nullptr) {
            if (satz.FeldZahlNehmen(CUntFeld::SchuelerMin, m_pSchueler->m_nMinimum) == 0) {
                m_pSchueler->m_nLeer &= static_cast<std::uint8_t>(~CUntSchueler::kMinimumLeer);
            }
            if (satz.FeldZahlNehmen(CUntFeld::SchuelerMax, m_pSchueler->m_nMaximum) == 0) {
                m_pSchueler->m_nLeer &= static_cast<std::uint8_t>(~CUntSchueler::kMaximumLeer);
            }
        }
    }
}

void CUnt::ReadImExStunde(CImExSatzKern& satz)
{
    std::int32_t tag = 0;
    std::int32_t periode = 0;
    std::int32_t anzahl = 0;
    // A day or period that is no number or does not fit refuses the line.
    // A slot the grid does not have is named and passed over: the file
    // names the slots of the grid it was written from, which the school's
    // (one the files never carry) may lack.
    if (satz.FeldZahlNehmen(CUntStundeFeld::Tag, tag) < 0 || satz.FeldZahlNehmen(CUntStundeFeld::Position, periode) < 0 ||
        satz.FeldZahlNehmen(CUntStundeFeld::Anzahl, anzahl) < 0) {
        return;
    }
    if (anzahl <= 0) anzahl = 1;
    if (const int fehler = SetStunden(tag, periode, anzahl); fehler != 0) {
        if (fehler == kStundeAusserhalbRaster) satz.Hinweisen(FormatLinguaText(CImExSatzKern::kTextAblehnung, 7, tag, periode));
        return;
    }
    auto* raum = dynamic_cast<CRaum*>(satz.HilfsElementAus(kImExArtRaum, CUntStundeFeld::Raum, CImExSatzKern::kAufloesen));
    if (raum == nullptr) return;
    int zeile = satz.GetSub1();
    if (zeile < 0) {
        std::int32_t nummer = 0;
        satz.GetFeldInt(CUntFeld::Teilung, nummer);
        zeile = nummer - 1;
    }
    if (zeile < 0) zeile = FindKoppZeileByLehrer(this, satz.GetFeld(CUntFeld::Lehrer));
    if (zeile < 0 || zeile >= static_cast<int>(m_aKoppZeilen.size())) return;
    m_aKoppZeilen[static_cast<std::size_t>(zeile)].SetRaumAnStd(*this, tag, periode, raum, anzahl);
}
