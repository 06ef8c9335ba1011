#include "calendar/kalenderwerte.h"

#include <algorithm>
#include <cstdio>

#include "base/kalender.h"
#include "base/meldung.h"
#include "model/ferien.h"

namespace {

constexpr int kTextDauer = -1613506;
constexpr int kWochentagMontagErster = 1; // offset that makes Sunday weekday 7
constexpr int kSonntag = 7;

// A message number of the form -(n*100+line) from a text number n.line
// given as n*100+line.
int Zeile(int textNr) { return textNr < 0 ? textNr : -textNr; }

} // namespace

std::string SchuljKalZaehlText(int textNr, int anzahl) {
  return MeldungText(Zeile(textNr)) + ": " + std::to_string(anzahl);
}

std::string SchuljKalDauerText(int qualifierNr, int anzahl) {
  return MeldungText(kTextDauer) + " (" + MeldungText(Zeile(qualifierNr)) +
         "): " + std::to_string(anzahl);
}

std::string CWertrechFaktor::FaktorText() const {
  char text[32];
  std::snprintf(text, sizeof text, "%#5.4f", m_fFaktor);
  return text;
}

std::string CWertrechFaktor::Rechnung() const {
  char text[64];
  std::snprintf(text, sizeof text, "%d / %d = %#5.4f", m_nUnterricht,
                m_nSchuljahr, m_fFaktor);
  return text;
}

CWertrechFaktor SchuljKalFaktor(int unterricht, int schuljahr) {
  CWertrechFaktor faktor;
  faktor.m_nUnterricht = unterricht;
  faktor.m_nSchuljahr = schuljahr;
  if (schuljahr != 0)
    faktor.m_fFaktor =
        static_cast<double>(unterricht) / static_cast<double>(schuljahr);
  return faktor;
}

CFerienZahlen
SchuljKalFerienZaehlen(const std::vector<const CFerien *> &ferien) {
  CFerienZahlen zahlen;
  for (const CFerien *f : ferien) {
    if (f->m_nFlagF != 0) {
      ++zahlen.m_nFeiertage;
    } else {
      ++zahlen.m_nFerien;
      zahlen.m_nFerientage += f->m_Bis.GetTag() - f->m_Von.GetTag() + 1;
    }
  }
  return zahlen;
}

CSchwerpunktZahlen SchuljKalSchwerpunktZaehlen(
    const std::vector<int> &fokusTage, const CDatum &von, const CDatum &bis,
    const std::vector<const CFerien *> &ferien, int index) {
  const int erster = von.GetTag();
  const int letzter = bis.GetTag();
  const int anzahl = std::max(0, letzter - erster + 1);
  // Free days, one per day of [von, bis].
  std::vector<bool> frei(static_cast<std::size_t>(anzahl), false);
  for (const CFerien *f : ferien) {
    if (f->IsGeloescht())
      continue;
    const int a = std::max(f->m_Von.GetTag(), erster);
    const int b = std::min(f->m_Bis.GetTag(), letzter);
    for (int tag = a; tag <= b; ++tag)
      frei[static_cast<std::size_t>(tag - erster)] = true;
  }
  for (int tag = erster; tag <= letzter; ++tag)
    if (WochentagVon(tag, kWochentagMontagErster) == kSonntag)
      frei[static_cast<std::size_t>(tag - erster)] = true;

  CSchwerpunktZahlen zahlen;
  const int mitIndex = std::min(anzahl, static_cast<int>(fokusTage.size()));
  for (int i = 0; i < mitIndex; ++i) {
    if (fokusTage[static_cast<std::size_t>(i)] != index)
      continue;
    const int tag = erster + i;
    const int wochentag = CDatum::FromTag(tag).GetWochentag();
    const int anfang = std::max(tag - wochentag + 1, erster);
    const int ende = std::min(tag - wochentag + 7, letzter);
    bool ganzFrei = true;
    for (int t = anfang; t <= ende && ganzFrei; ++t)
      ganzFrei = frei[static_cast<std::size_t>(t - erster)];
    if (!ganzFrei)
      ++zahlen.m_nTage;
  }
  zahlen.m_nWochen = zahlen.m_nTage / 7;
  return zahlen;
}
