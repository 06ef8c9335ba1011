#pragma once
// CFaZeitBericht: the subject-time list. For every chosen subject a block
// with one line per placement of its lessons, in time order: day, time,
// classes, room, teacher and the lesson's text.

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "report/bericht.h"

class CElement;
class CElementPtrListe;
class CUnt;
struct CUntStd;

// One placement of a subject: the lesson, the coupling line that teaches
// the subject, and the placement (a weekly-period or a minute placement).
struct CFaZeitEintrag {
    const CUnt* pUnt = nullptr;
    int nKoppZeile = 0;
    const CUntStd* pStd = nullptr;
    int nSchluessel = 0;  // slot number, or day * 1000 + start in minute mode
};
using CFaZeitEintraege = std::vector<CFaZeitEintrag>;

class CFaZeitBericht final : public CBericht {
public:
    static constexpr int kSpalten = 6;

    // The selection is the caller's and must outlive the report.
    CFaZeitBericht(const CElementPtrListe* faecher, const CSeitenLayout* layout, const CSchrift* schrift);

    void Aufbauen() override;
    void Abschliessen() override;
    // HTML output always carries the report's own title.
    int StartHtml(std::string_view titel) override;

    // Inserts behind the entries of an equal key; returns the position.
    static int Einfuegen(CFaZeitEintraege& eintraege, const CFaZeitEintrag& eintrag);

    int m_nLangnamen = 0;
    int m_nListenProSeite = 1;

private:
    void FachBlock(const CElement& fach, const CFaZeitEintraege* eintraege);
    void EintraegeSammeln(std::vector<std::unique_ptr<CFaZeitEintraege>>& faecher) const;

    const CElementPtrListe* m_pFaecher;
    int m_nKopfGruppe = 0;
    std::array<int, 2> m_aKopfZellen{};
    int m_nDetailGruppe = 0;
    std::array<int, kSpalten> m_aZellen{};
};
