// The running numbers of coupling lines.

#include <algorithm>

#include "model/daten.h"
#include "model/unt.h"
#include "model/untliste.h"

int CDaten::NaechsteKoppZeilenNummer()
{
    if (m_nKoppZeilenNummer == 0) {
        // Lines read from a file keep their numbers: start above them.
        for (const auto& unt : TheUntListe().Unterrichte()) {
            for (const CKoppZeile& zeile : unt->m_aKoppZeilen) m_nKoppZeilenNummer = std::max(m_nKoppZeilenNummer, zeile.m_nNummer);
        }
    }
    return ++m_nKoppZeilenNummer;
}
