# cmake -DINPUT=<text file> -DOUTPUT=<.cpp> -DFUNCTION=<name> -P EmbedText.cmake
# Writes a source file whose function `std::string_view game::content::<name>()` returns the
# text file's contents, so the program carries its data and never looks for the file.
file(READ ${INPUT} text)
file(WRITE ${OUTPUT}
  "// Made by EmbedText.cmake from ${INPUT}; edit that file, not this one.\n"
  "#include <string_view>\n"
  "namespace game::content {\n"
  "std::string_view ${FUNCTION}() {\n"
  "    return R\"embedded(${text})embedded\";\n"
  "}\n"
  "}  // namespace game::content\n")
