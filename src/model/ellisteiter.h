#pragma once
// CElListeIter: a simple walk over the element list of one kind (found
// through the settings object), with filters for ignored, deleted and
// unnamed elements.

class CElListe;
class CElement;

class CElListeIter {
public:
    // Next flags.
    static constexpr int kOhneIgnorierte = 0x01;
    static constexpr int kMitGeloeschten = 0x02;
    static constexpr int kMitUnbenannten = 0x04;  // names "" and "." too

    explicit CElListeIter(char art) { Start(art); }
    virtual ~CElListeIter() = default;

    // Binds the iterator to the list of the kind and rewinds it.
    void Start(char art);
    // The next element that passes the filters; null at the end.
    CElement* Next(int flags);
    // The number of elements Next would return with the flags; the iterator
    // is rewound before and after.
    int Count(int flags);

private:
    void Rewind();

    CElListe* m_pListe = nullptr;
    int m_nNaechster = 0;  // the next entry
    CElement* m_pElement = nullptr;
    int m_nAnzahl = 0;    // entries at the start
    int m_nGenommen = 0;  // entries taken
};
