# corvane1: parameter model, file format and documents.
add_corvane_library(corvane1 SOURCE_DIRS model format documents
  LINKS corekit
  PRIVATE_LINKS utf8cpp)
