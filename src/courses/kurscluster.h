#pragma once
// The cluster optimisation: parallel courses grouped into clusters (subject
// stem, class text, hours), and a backtracking search that places the
// courses of the ticked clusters into a few bands so that every group of
// students who chose the same clusters finds each of them in a different
// band, with the students spread evenly. It runs on the interface thread
// and asks its caller between steps whether to go on.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class CKurs;
class CStudent;
class CUnt;
class CUntFolg;

// The subject's short name without its trailing digits.
std::string KursClusterStamm(std::string_view fach);

// The courses of one subject stem, class text and number of hours.
struct CKursCluster {
    std::string m_strStamm;   // subject short name without its trailing digits
    std::string m_strKlasse;  // short name of the course lesson's first class
    int m_nStunden = 0;
    std::vector<CKurs*> m_apKurse;  // not owned
    bool m_bGewaehlt = false;       // ticked
};

// A course band of the model with its courses.
struct CKursClusterBand {
    std::string m_strName;
    std::vector<CKurs*> m_apKurse;  // not owned
};

// What the dialog works on, built once when it opens.
class CKursClusterDaten {
public:
    // Clusters from all courses of the course planning (in course order),
    // the model's bands and the students.
    void Aufbauen();

    std::vector<std::unique_ptr<CKursCluster>> m_apCluster;
    std::vector<CKursClusterBand> m_aBaender;
    std::vector<CStudent*> m_apStudenten;  // not owned
    std::unordered_map<const CUnt*, CKursCluster*> m_UntCluster;
    std::unordered_map<const CUnt*, CKurs*> m_UntKurs;
};

// One band of a placement: per cluster the 1-based numbers of its courses
// that lie in the band.
struct CKursClusterLoesungsBand {
    std::string m_strName;
    std::vector<std::pair<const CKursCluster*, int>> m_aKurse;
    // The numbers of the cluster's courses in the band, joined by ", ".
    [[nodiscard]] std::string Nummern(const CKursCluster* cluster) const;
};

struct CKursClusterLoesung {
    double m_dWert = 0;  // lower is better
    std::vector<CKursClusterLoesungsBand> m_aBaender;
};

class CClusterSuche {
public:
    // The codes of a search that could not start, and its end without any
    // placement.
    static constexpr int kZuVieleKurse = -1;   // a cluster has more courses than bands
    static constexpr int kZuVieleBaender = -2;  // more than 20 bands
    static constexpr int kZuWenigKurse = -3;    // not more courses than bands
    static constexpr int kDoppelt = -5;         // a student chose one cluster twice
    static constexpr int kKeineLoesung = -99;
    static constexpr int kMaxBaender = 20;
    static constexpr std::size_t kMaxBeste = 10;
    static constexpr std::size_t kMaxLetzte = 25;

    // Called before every step; false stops the search (it unwinds).
    std::function<bool()> m_Weiter;
    // A new placement entered the best list.
    std::function<void(const CKursClusterLoesung&)> m_Neu;

    // The clusters taken part (the ticked ones with students), the
    // combinations and the bands; 0 or a code.
    int Vorbereiten(const CKursClusterDaten& daten);
    // The whole search: preparation, then the backtracking. 0 when at
    // least one placement was found, else a code.
    int Suchen(const CKursClusterDaten& daten);

    // The score of a placement (lower is better).
    [[nodiscard]] double Bewerten(const CKursClusterLoesung& loesung) const;

    [[nodiscard]] int Baender() const { return static_cast<int>(m_aBand.size()); }
    [[nodiscard]] int Kurse() const { return m_nKurse; }
    [[nodiscard]] int StudentenMitCluster() const { return m_nStudenten; }
    [[nodiscard]] int MaxKurseJeBand() const { return m_nMaxKurse; }
    [[nodiscard]] int MaxVolleBaender() const { return m_nMaxVolle; }
    [[nodiscard]] const std::vector<CKursClusterLoesung>& Beste() const { return m_aBeste; }
    // The combinations' clusters (by record) and weights in search order.
    struct CKombi {
        std::vector<int> m_aSaetze;  // single-course clusters first
        int m_nStudenten = 0;
        int m_nGewicht = 0;
    };
    struct CSatz {
        const CKursCluster* m_pCluster = nullptr;
        int m_nStudenten = 0;
        int m_nKurse = 0;
        int m_nPlatziert = 0;
        int m_nAnteil = 0;  // per course, x 100
        bool m_bAlle = false;
        int m_nSortierung = 0;
        int m_nPosition = 0;
        std::vector<int> m_aVerknuepft;  // linked single-course clusters
    };
    [[nodiscard]] const std::vector<CKombi>& Kombinationen() const { return m_aKombi; }
    [[nodiscard]] const std::vector<CSatz>& Saetze() const { return m_aSatz; }

private:
    struct CBandSatz {
        std::vector<int> m_aSaetze;   // clusters with a course in the band
        std::vector<int> m_aMenge;    // those and their linked clusters
        int m_nKurse = 0;
        bool m_bBenutzt = false;      // used by the combination being placed
        int m_nRest1 = 0;
        int m_nRest2 = 0;
    };
    bool Halt();
    void Kombination(std::size_t k);
    void Cluster(std::size_t k, std::size_t i);
    bool Rest();
    void Platzieren(int band, int satz);
    void Entfernen(int band, int satz);
    [[nodiscard]] bool HatPlatz(int band) const;
    [[nodiscard]] bool Haelt(int band, int satz) const;
    [[nodiscard]] bool InMenge(int band, int satz) const;
    void Fertig();
    [[nodiscard]] CKursClusterLoesung Loesung() const;
    [[nodiscard]] std::vector<std::vector<int>> Form() const;

    std::vector<CSatz> m_aSatz;
    std::vector<CKombi> m_aKombi;
    std::vector<CBandSatz> m_aBand;
    std::vector<std::vector<std::vector<int>>> m_aBesteForm;
    std::vector<CKursClusterLoesung> m_aBeste;
    std::vector<CKursClusterLoesung> m_aLetzte;
    int m_nStudenten = 0;
    int m_nGroessteWahl = 0;
    int m_nKurse = 0;
    int m_nPlatziert = 0;
    int m_nVolle = 0;
    int m_nMaxKurse = 0;
    int m_nMaxVolle = 0;
    bool m_bHalt = false;
};

// Every band of the placement becomes a course band of the model with one
// weekly hour and the lessons of its courses, named "C" and a number not
// used by another band; each is queued for the database. The number of
// bands made.
int KursClusterUebernehmen(const CKursClusterLoesung& loesung);
