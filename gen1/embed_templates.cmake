# Turns the BASIC template files into one C++ source: each file becomes a
# byte array named after it, listed in kEmbeddedTemplates.
#   cmake -DOUTPUT=<file.cc> -DINPUTS=<a.bas|b.bas> -P embed_templates.cmake
string(REPLACE "|" ";" INPUTS "${INPUTS}")
set(body "")
set(table "")
set(index 0)
foreach(input ${INPUTS})
  get_filename_component(name ${input} NAME)
  file(READ ${input} hex HEX)
  string(LENGTH "${hex}" hex_length)
  math(EXPR size "${hex_length} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
  string(APPEND body "constexpr char kFile${index}[] = {${bytes}0};\n")
  string(APPEND table "    {\"${name}\", {kFile${index}, ${size}}},\n")
  math(EXPR index "${index} + 1")
endforeach()
file(WRITE ${OUTPUT}.tmp
  "// Generated from gen1/templates/*.bas by embed_templates.cmake.\n"
  "#include \"gen1/template.h\"\n\n"
  "namespace gt::gen1 {\nnamespace {\n${body}}  // namespace\n\n"
  "const std::vector<EmbeddedTemplate> kEmbeddedTemplates = {\n${table}};\n\n"
  "}  // namespace gt::gen1\n")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
