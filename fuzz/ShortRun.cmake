# The fuzz targets as one test of the suite: each runs a few seconds from its seeds in fuzz/corpus/
# (label "fuzz"; `ctest -LE fuzz` leaves it out). scripts/fuzz builds the fuzz preset first, which
# ./test has already built, and names the target, the input and the line to reproduce a failure.
add_test(NAME fuzz.short COMMAND ${GEARLOFT_ROOT}/scripts/fuzz 4)
set_tests_properties(fuzz.short PROPERTIES LABELS fuzz TIMEOUT 1800 PROCESSORS 1
  ENVIRONMENT "GEARLOFT_FUZZ_WORK=${CMAKE_BINARY_DIR}/fuzz-short;GEARLOFT_FUZZ_FRESH=1;GEARLOFT_FUZZ_PARALLEL=1")
