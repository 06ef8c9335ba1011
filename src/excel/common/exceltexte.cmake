# Picks the texts of the statistics libraries (numbers 90200 to 90209) out of
# the built-in text table and writes them as a table of their own: the
# libraries link nothing of the program, so they carry these few texts.
# Called at build time: cmake -DEINGABE=<texte.txt> -DAUSGABE=<file.cpp> -P exceltexte.cmake
file(READ "${EINGABE}" inhalt)
string(REPLACE ";" "<semikolon>" inhalt "${inhalt}")
string(REPLACE "\n" ";" zeilen "${inhalt}")
set(tabelle "")
foreach(zeile IN LISTS zeilen)
  if(zeile MATCHES "^(9020[0-9])\t([0-9]+)\t([^\r]*)")
    set(text "${CMAKE_MATCH_3}")
    string(REPLACE "<semikolon>" ";" text "${text}")
    string(FIND "${text}" ")excel\"" ende)
    if(NOT ende EQUAL -1)
      message(FATAL_ERROR "${EINGABE}: text ${CMAKE_MATCH_1} holds the closing mark of the string constant")
    endif()
    string(APPEND tabelle "    {${CMAKE_MATCH_1}, ${CMAKE_MATCH_2}, R\"excel(${text})excel\"},\n")
  endif()
endforeach()
file(WRITE "${AUSGABE}.neu"
  "// Generated from src/document/texte.txt at build time; edit that file instead.\n"
  "#include \"excel/common/exceltexte.h\"\n\n"
  "namespace {\n\n"
  "struct SExcelTextEintrag {\n    int nummer;\n    int zeile;\n    std::string_view text;\n};\n\n"
  "constexpr SExcelTextEintrag kExcelTexte[] = {\n${tabelle}};\n\n"
  "}  // namespace\n\n"
  "std::string_view ExcelText(int nummer, int zeile)\n{\n"
  "    for (const SExcelTextEintrag& eintrag : kExcelTexte) {\n"
  "        if (eintrag.nummer == nummer && eintrag.zeile == zeile) return eintrag.text;\n"
  "    }\n"
  "    return {};\n}\n")
file(COPY_FILE "${AUSGABE}.neu" "${AUSGABE}" ONLY_IF_DIFFERENT)
file(REMOVE "${AUSGABE}.neu")
