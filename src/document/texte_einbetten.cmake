# Turns the built-in text table (one text a line: number, tab, line, tab,
# text) into a source file that holds the table as one string constant.
# Called at build time: cmake -DEINGABE=<texte.txt> -DAUSGABE=<file.cpp> -P texte_einbetten.cmake
file(READ "${EINGABE}" inhalt)
string(FIND "${inhalt}" ")horix_texte\"" ende)
if(NOT ende EQUAL -1)
  message(FATAL_ERROR "${EINGABE} holds the closing mark of the string constant")
endif()
file(WRITE "${AUSGABE}"
  "// Generated from texte.txt at build time; edit that file instead.\n"
  "#include \"document/detail/eingebautetexte.h\"\n\n"
  "namespace detail {\n\n"
  "std::string_view EingebauteTexteDaten()\n{\n"
  "    static constexpr char kDaten[] = R\"horix_texte(${inhalt})horix_texte\";\n"
  "    return {kDaten, sizeof kDaten - 1};\n}\n\n"
  "}  // namespace detail\n")
