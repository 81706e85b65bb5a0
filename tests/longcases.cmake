# Read by ctest after the discovered tests: the long cases and their limit.
# The README's 60000-mechanism session runs the program on 3000 pages; the
# far paths are checked against a supersampled reference. Under the
# sanitizers at a load of 60 on 8 cores each came past the 300 s limit.
set(tolvek_long_cases
  Readme.PipedSixtyThousandMechanismsDrawEveryPageAndQuit
  CanvasTest.PathsReachingFarOffThePageAreNoFurtherFromTheTrueCoverageThanCairos
  CanvasTest.PathsReachingAsFarAsDoublesGoAreCutAlongThemselves)
set_tests_properties(${tolvek_long_cases} PROPERTIES TIMEOUT 1800)
