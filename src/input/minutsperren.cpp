#include "input/minutsperren.h"

#include <algorithm>

#include "model/zeitraster.h"
#include "model/zeitspannen.h"
#include "model/zrtagdef.h"

CMinutTage CMinutTage::Aus(const CZeitraster& raster)
{
    CMinutTage ergebnis;
    ergebnis.tage.resize(static_cast<std::size_t>(std::max(0, raster.GetTage())) + 1);
    for (int tag = 1; tag <= raster.GetTage(); ++tag) {
        if (const CZrTagDef* def = raster.GetTagDef(tag)) {
            ergebnis.tage[static_cast<std::size_t>(tag)] = {def->m_aBereich[CZrTagDef::kTagBeginn],
                                                            def->m_aBereich[CZrTagDef::kTagEnde]};
        }
    }
    return ergebnis;
}

CMinutKarte::CMinutKarte(int tage)
    : m_nTage(std::max(0, tage)), m_aBytes(static_cast<std::size_t>(m_nTage + 1) * (kMinuten / kSchritt), 0)
{
}

void CMinutKarte::AusSpannen(const CZeitSpannen& spannen)
{
    std::fill(m_aBytes.begin(), m_aBytes.end(), 0);
    for (const CZeitSpanne& spanne : spannen.m_aSpannen) Setzen(spanne.m_nTag, spanne.m_nBeginn, spanne.Ende(), true);
}

void CMinutKarte::Setzen(int tag, int von, int bis, bool gesperrt)
{
    if (tag < 1 || tag > m_nTage) return;
    for (int minute = std::max(0, von); minute < std::min(bis, kMinuten); ++minute) {
        m_aBytes[static_cast<std::size_t>(tag * (kMinuten / kSchritt) + minute / kSchritt)] = gesperrt ? 1 : 0;
    }
}

bool CMinutKarte::Gesperrt(int tag, int minute) const
{
    if (tag < 1 || tag > m_nTage || minute < 0 || minute >= kMinuten) return false;
    return m_aBytes[static_cast<std::size_t>(tag * (kMinuten / kSchritt) + minute / kSchritt)] != 0;
}

void CMinutKarte::NachSpannen(CZeitSpannen& spannen, const CMinutTage& tage) const
{
    spannen.m_aSpannen.clear();
    for (int tag = 1; tag <= std::min(m_nTage, tage.Anzahl()); ++tag) {
        const CMinutTage::STag& grenzen = tage.Tag(tag);
        int beginn = -1;
        for (int minute = grenzen.beginn; minute < grenzen.ende; ++minute) {
            const bool gesperrt = Gesperrt(tag, minute);
            if (gesperrt && beginn < 0) beginn = minute;
            if (!gesperrt && beginn >= 0) {
                spannen.m_aSpannen.push_back(CZeitSpanne::VonBis(tag, beginn, minute));
                beginn = -1;
            }
        }
        if (beginn >= 0) spannen.m_aSpannen.push_back(CZeitSpanne::VonBis(tag, beginn, grenzen.ende));
    }
}

void MinutSperrenAnwenden(CZeitSpannen& spannen, const CMinutTage& tage, int tag, int von, int bis, bool sperren)
{
    CMinutKarte karte(tage.Anzahl());
    karte.AusSpannen(spannen);
    if (tag >= 1 && tag <= tage.Anzahl()) {
        const CMinutTage::STag& grenzen = tage.Tag(tag);
        karte.Setzen(tag, std::max(von, grenzen.beginn), std::min(bis, grenzen.ende), sperren);
    }
    karte.NachSpannen(spannen, tage);
}

CMinutSpalten CMinutSpalten::Aus(const CMinutTage& tage, int schritt)
{
    CMinutSpalten spalten;
    spalten.schritt = schritt > 0 ? schritt : 15;
    int frueh = 0;
    int spaet = 0;
    bool erster = true;
    for (int tag = 1; tag <= tage.Anzahl(); ++tag) {
        const CMinutTage::STag& t = tage.Tag(tag);
        if (erster || t.beginn < frueh) frueh = t.beginn;
        if (erster || t.ende > spaet) spaet = t.ende;
        erster = false;
    }
    spalten.ersteMinute = frueh / 60 * 60;
    spalten.letzteMinute = (spaet + 59) / 60 * 60;
    spalten.ersteStunde = spalten.ersteMinute / 60 * 100;
    spalten.anzahl = (60 / spalten.schritt) * ((spalten.letzteMinute - spalten.ersteMinute) / 60);
    return spalten;
}

SMinutZellen MinutSpanneZellen(const CMinutSpalten& spalten, int beginn, int ende)
{
    const int s = spalten.schritt;
    const int d1 = beginn - spalten.ersteMinute;
    const int d2 = ende - spalten.ersteMinute;
    const int p = d1 / s + spalten.ersteSpalte;
    int r = d1 % s == 0 ? 0 : -((s - d1 % s) * 100 / s);
    int q = d2 / s + spalten.ersteSpalte - 1;
    int e = d2 % s == 0 ? 0 : (d2 % s) * 100 / s;
    SMinutZellen zellen;
    if (q < p) {
        r = 0;
        e = 0;
        q = p;
    }
    if (q == p) {
        if (r == 0) {
            zellen.von = p;
            zellen.bis = p;
        } else {
            zellen.flutVonZelle = p;
            zellen.flutVonProzent = r;
        }
        // A span ending inside the next cell fills that cell from the left.
        if (e != 0) {
            zellen.flutBisZelle = p + 1;
            zellen.flutBisProzent = e;
        }
        return zellen;
    }
    zellen.von = r != 0 ? p + 1 : p;
    zellen.bis = q;
    if (r != 0) {
        zellen.flutVonZelle = p;
        zellen.flutVonProzent = r;
    }
    if (e != 0) {
        zellen.flutBisZelle = q + 1;
        zellen.flutBisProzent = e;
    }
    return zellen;
}

CSperrSpanneWerte::CSperrSpanneWerte(int beginn, int ende, int tagBeginn, int tagEnde)
    : m_nBeginn(beginn), m_nDauer(std::max(0, ende - beginn)), m_nTagBeginn(tagBeginn), m_nTagEnde(tagEnde)
{
}

bool CSperrSpanneWerte::SetBeginn(int beginn)
{
    if (beginn < m_nTagBeginn || beginn + m_nDauer > m_nTagEnde) return false;
    m_nBeginn = beginn;
    return true;
}

bool CSperrSpanneWerte::SetDauer(int dauer)
{
    if (dauer < 0 || m_nBeginn + dauer > m_nTagEnde) return false;
    m_nDauer = dauer;
    return true;
}

void CSperrSpanneWerte::SpinBeginn(int schritt)
{
    m_nBeginn = std::clamp(m_nBeginn + schritt, m_nTagBeginn, std::max(m_nTagBeginn, m_nTagEnde - m_nDauer));
}

void CSperrSpanneWerte::SpinDauer(int schritt)
{
    m_nDauer = std::clamp(m_nDauer + schritt, 0, std::max(0, m_nTagEnde - m_nBeginn));
}
