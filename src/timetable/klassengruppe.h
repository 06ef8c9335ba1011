#pragma once
// CKlassenGruppe: classes taught together. Each class carries a
// comma-separated list of group names (CKla::GetGruppe); a class timetable
// of a class with a group shows the lessons of every class of its first
// group, its heading names the group as "5a+5b", and when timetables run
// one after another the further classes of a group are left out.

#include <string>
#include <string_view>
#include <vector>

#include "model/ellisteiter.h"

class CKla;

class CKlassenGruppe {
public:
    // NaechsteKlasse options.
    static constexpr int kNeuBeginnen = 1;
    static constexpr int kNaechste = 2;

    // kNeuBeginnen rewinds the walk over the class list (classes excluded
    // from evaluation are skipped) and gives null; kNaechste gives the next
    // class in list order whose group list holds the name, null at the end.
    // Each object walks on its own.
    CKla* NaechsteKlasse(std::string_view gruppe, int option);
    // Empties the list and fills it with the further classes of every
    // group; sets kGruppeErste on the class that leads a group and
    // kGruppeWeitere on the others (kGruppeErste too while an HTML output
    // runs, so that every class still gets a page of its own).
    static void SammleGruppen(std::vector<CKla*>& liste, bool htmlAusgabe = false);
    // The short names of the group's classes in class-list order joined by
    // "+"; empty for an empty name.
    [[nodiscard]] static std::string Text(std::string_view gruppe);

private:
    CElListeIter m_Iter{'K'};
};
