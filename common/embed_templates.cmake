# Turns the BASIC template files of one library into one C++ source: each
# file becomes a byte array named after it, and gt::<NAMESPACE>::templates()
# returns the TemplateLibrary that holds them all.
#   cmake -DOUTPUT=<file.cc> -DNAMESPACE=<ns> -DINPUTS=<a.bas|b.bas> -P embed_templates.cmake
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
  string(APPEND table "      {\"${name}\", {kFile${index}, ${size}}},\n")
  math(EXPR index "${index} + 1")
endforeach()
file(WRITE ${OUTPUT}.tmp
  "// Generated from ${NAMESPACE}/templates/*.bas by embed_templates.cmake.\n"
  "#include \"common/basic_template.h\"\n\n"
  "namespace gt::${NAMESPACE} {\nnamespace {\n${body}}  // namespace\n\n"
  "const TemplateLibrary& templates() {\n"
  "  static const TemplateLibrary library({\n${table}  });\n"
  "  return library;\n}\n\n"
  "}  // namespace gt::${NAMESPACE}\n")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
