#pragma once
// Turning course bands into coupled lessons: the members of a band (of the
// class or grade) become one lesson placed at the band's common slots; a
// member with more weekly periods than the band gives them a part split
// off for the coupling and keeps the rest with its other placements.

class CKla;
class CUnt;
class CUntFolg;

// The coupled lesson (null when no member passed the filter). With
// `auffrischen` the course list is rebuilt.
CUnt* BandZuKopplung(CUntFolg& band, const CKla* klasse, int jahrgang, bool auffrischen);
