#pragma once
// CUntIter: the filtered walk over the lesson list in list order; it skips
// deleted lessons. Its operations follow with the lessons.

class CUntListe;

struct CUntIter {
    CUntListe* m_pListe = nullptr;
    int m_nPosition = 0;
    int m_nFlags = 0;
};
