#pragma once
// The Irish rules that the teacher and subject pages, the field checks and
// the Irish returns export share: the teacher posts, reference numbers,
// subject codes, non-class contacts and the checks of all teachers and
// subjects that fill a problem list.

#include <span>
#include <string>
#include <string_view>

class CElement;
class CFa;
class CLe;
class CRegelHinweisListe;
class CUnt;

// One teacher post: code and text.
struct CPostZeile {
    std::string_view code;
    std::string_view text;
};

// The 21 posts; the first row is the empty code "<no entry>".
std::span<const CPostZeile> PostenIE();
// The row whose code equals the text without regard to case; -1 for none.
int FindPostIE(std::string_view code);

// The values of a teacher the Irish rules read.
struct CLeAngabenIE {
    std::string_view personalNr;  // staff number
    std::string_view status;
    std::string_view vorname;
    std::string_view post;      // post code
    std::string_view schulNrn;  // up to four school numbers, ";"-separated
    std::string_view pps;       // PPS number
};
CLeAngabenIE LeAngabenIE(const CLe& le);

// The number in the teacher's alias text; -1 without an alias or with an
// empty alias name.
int LeReferenzNr(CLe& le);
// The leading number of the subject's alias text, or of its short name
// when it has no alias.
int GetFachCodeIE(CFa& fa);
// The lesson's first subject carries the attribute letter N or n.
bool IsNonClassContact(const CUnt& unt);

// The problems of one teacher (category 3), pairs with other teachers
// included.
void CheckLehrerIE(CRegelHinweisListe& liste, CLe& le);

// The master list of subject codes of the returns; each check may add a
// problem for the subject's code.
class IFachCodeListeIE {
public:
    virtual ~IFachCodeListeIE() = default;
    virtual void CheckKlassenFach(CRegelHinweisListe& liste, CFa& fa, int code) = 0;
    virtual void CheckNichtKlassenFach(CRegelHinweisListe& liste, CFa& fa, int code) = 0;
};

// The problems of every subject not marked deleted (category 5) against
// the loaded master list.
void CheckFaecherIE(CRegelHinweisListe& liste, IFachCodeListeIE& stammliste);
