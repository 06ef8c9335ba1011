#pragma once
// CLeseZustand: what the data-file reader keeps while a file is read: the
// list being read and the kind letter of its records, the element being
// read, the current element of each kind (the sub-records that follow a main
// record apply to it), the lesson being read, the letter of the last group
// record, the state of the grid completion and of the rebuild, the detail
// text of the name resolver and the renumbering of the lessons read. The
// element readers set it; one program-wide instance, set back to its start
// values (Clear) before every file, so that nothing of one file's objects
// survives into the next read.

#include <string>
#include <vector>

#include "model/schule.h"

class CBeschreibung;
class CElListe;
class CElement;
class CFa;
class CFerien;
class CGang;
class CGru;
class CKla;
class CKlaLe;
class CLe;
class CRaum;
class CStTafel;
class CStpEl;
class CStudent;
class CUnt;

struct CLeseZustand {
    // Forgets everything (a new read starts).
    void Clear() { *this = CLeseZustand(); }

    CElListe* m_pListe = nullptr;  // the list being read
    char m_cArt = 0;               // kind letter of the records being read
    CElement* m_pElement = nullptr;  // the element being read

    // The current element of each kind and the records that apply to it.
    CStpEl* m_pStpEl = nullptr;        // "SP"
    CKlaLe* m_pKlaLe = nullptr;        // "LK", "Ad"
    CKla* m_pKla = nullptr;            // "KL", "Kl", "ZV"
    CLe* m_pLe = nullptr;              // "LE", "Le", "BA", "BR", "FK", "VG", "Lp", "Ls"
    CRaum* m_pRaum = nullptr;          // "RA", "Ra"
    CStudent* m_pStudent = nullptr;    // "Su", "Sw"
    CFa* m_pFa = nullptr;              // "FA", "Fa"
    CGang* m_pGang = nullptr;          // "GA", "GZ"
    CGru* m_pGru = nullptr;            // "GR"
    CStTafel* m_pStTafel = nullptr;    // "TT"
    CBeschreibung* m_pBeschreibung = nullptr;
    CFerien* m_pFerien = nullptr;

    CUnt* m_pUnt = nullptr;  // the lesson being read; null when none
    // What the records of one lesson hand on to the later ones: the previous
    // teacher that "Ul" names for each teacher position ("Uz" refers to it
    // by position) and the room row that "Ur" made for each pair position
    // ("Us" sets its wanted room). Emptied by every head record.
    struct CUntSerie {
        std::vector<CLe*> m_apVorLe;
        std::vector<int> m_aRaumZeile;  // row index per pair position; -1 none
        bool m_bUrGelesen = false;
    };
    CUntSerie m_UntSerie;

    // Forgets every current object that points to the element (it is about
    // to be destroyed).
    void Vergessen(const CElement* element);

    // The data file's dispatch.
    char m_cGruppe = 0;  // second character of the last group record; 0 after a header record
    // Counted up by every line from the last header record numbered up to
    // 30 on; the time grid is completed when it becomes 1. A file without
    // header records never gets there.
    int m_nRasterZaehler = 999;
    bool m_bKopfOffen = true;      // the end of the header block is still to be handled
    bool m_bNeuAufgebaut = false;  // the model was rebuilt after its records were read

    // Filled by the name resolver before it reports an unknown name.
    std::string m_strDetail;

    // Lesson renumbering: old lesson numbers and the numbers the read
    // lessons got, of equal length.
    bool m_bUmnummerieren = false;
    std::vector<int> m_aAlteNummern;
    std::vector<int> m_aNeueNummern;
};

// (Defined here: every record line asks for it several times.)
inline CLeseZustand& TheLeseZustand() { return TheSchule().Teil<CLeseZustand>(); }
