#pragma once
// The basic forms of timetable formats as the settings window and the
// basic form dialog name them: each form number has a text whose line 1 is
// the form's name ("Format 01") and line 2 its description.

#include <array>
#include <string>

struct SGrundformText {
    int form;
    int text;
};

// The forms with their texts, in the order they are searched; the first
// entry also stands for every number not in the table.
inline constexpr std::array<SGrundformText, 8> kGrundformTexte{{
    {1, 19003}, {10, 19005}, {11, 19007}, {20, 19009}, {30, 19011}, {91, 19013}, {92, 19015}, {94, 19017},
}};

// The text number of a form number (19003 for a number not in the table).
int GrundformTextNummer(int form);
// The title of the settings window of a format with that form number:
// line 1, " - ", line 2 of the form's text.
std::string StpEinstTitel(int form);
